<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>GamePanel</name>
        <message>
            <source>Play</source>
            <translation>開始遊戲</translation>
        </message>
    </context>
</TS>
