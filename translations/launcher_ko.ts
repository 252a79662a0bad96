<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>GamePanel</name>
        <message>
            <source>Play</source>
            <translation>게임 시작</translation>
        </message>
    </context>
</TS>
