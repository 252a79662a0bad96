/*
 * Checks platform::executableFileName against a table of configured names and the form expected on
 * this system. A trailing .exe in any letter case is dropped, and every other name comes back
 * unchanged.
 */
#include "platform/ExecutableName.h"

#include <QTest>

// Program names are written in their Windows form in configuration files; on this system
// they run without the ".exe".
class ExecutableNameTest : public QObject
{
    Q_OBJECT

private slots:
    void nameInThisSystemsForm_data();
    void nameInThisSystemsForm();
};

void ExecutableNameTest::nameInThisSystemsForm_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");
    QTest::newRow("client") << "cm_client.exe" << "cm_client";
    QTest::newRow("any letter case") << "Launcher.EXE" << "Launcher";
    QTest::newRow("with folder") << "bin/x64/cm_client.exe" << "bin/x64/cm_client";
    QTest::newRow("already without") << "cm_client" << "cm_client";
    QTest::newRow("other extension") << "game.bin" << "game.bin";
    // A name that is only the extension, whether alone or after a folder, keeps it, so the result
    // never has an empty file name.
    QTest::newRow("only the extension") << ".exe" << ".exe";
    QTest::newRow("folder and extension") << "bin/.exe" << "bin/.exe";
    // .exe is dropped only when it ends the name.
    QTest::newRow("inner .exe") << "my.exe.tool" << "my.exe.tool";
    QTest::newRow("empty") << "" << "";
}

void ExecutableNameTest::nameInThisSystemsForm()
{
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(platform::executableFileName(configured.toStdString())), expected);
}

QTEST_GUILESS_MAIN(ExecutableNameTest)
#include "ExecutableName_test.moc"
