// The launcher starts the Steam client interface only when Steam started it
// (-steam_auto_login), and says how that went: real launcher processes, isolated users.

#include "IsolatedUserEnvironment.h"
#include "LauncherProcess.h"
#include "StandinProcess.h"
#include "TestPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

class SteamStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void steamStartedOnlyWhenAsked_data();
    void steamStartedOnlyWhenAsked();
    void steamSignInReachesMainWindow();
};

void SteamStartupTest::initTestCase()
{
    QVERIFY2(QFileInfo(TestPaths::launcher()).isExecutable(), "ORV_LAUNCHER must name the built launcher");
}

// Three rows. Without the flag, no Steam line may appear. With the flag and an empty backend, init
// reports false and Steam is disabled. With the simulated backend, init succeeds and the disabled
// line is absent.
void SteamStartupTest::steamStartedOnlyWhenAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::addColumn<QStringList>("absentLines");

    const QStringList all{"Init steam sdk...", "Init result:", "Steam sdk isn't enabled!"};
    QTest::newRow("no flag") << QStringList() << "simulated" << QStringList() << all;
    QTest::newRow("flag, no Steam client") << QStringList{"-steam_auto_login"} << ""
                                           << QStringList{"Init steam sdk...", "Init result: false", "Steam sdk isn't enabled!"}
                                           << QStringList();
    QTest::newRow("flag, simulated client") << QStringList{"-steam_auto_login"} << "simulated"
                                            << QStringList{"Init steam sdk...", "Init result: true"}
                                            << QStringList{"Steam sdk isn't enabled!"};
}

void SteamStartupTest::steamStartedOnlyWhenAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, backend);
    QFETCH(QStringList, expectedLines);
    QFETCH(QStringList, absentLines);

    IsolatedUserEnvironment user;
    QTemporaryDir folder;
    QProcessEnvironment environment = user.processEnvironment();
    // The backend column is inserted even when empty, so the variable is always present in the
    // launcher's environment.
    environment.insert(QStringLiteral("ORV_STEAM_BACKEND"), backend);
    LauncherProcess launcher(TestPaths::launcher(), folder.path(), environment);
    launcher.start(arguments);
    // The Steam step comes before the first window.
    QVERIFY2(launcher.waitForOutput(LauncherProcess::currentBuildLine()), qPrintable(launcher.output()));
    launcher.kill();

    const QString output = launcher.output();
    for (const QString &line : expectedLines)
        QVERIFY2(output.contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + output));
    for (const QString &line : absentLines)
        QVERIFY2(!output.contains(line), qPrintable(line + QStringLiteral(" unexpected in:\n") + output));
    // Order is checked only when lines are expected: the init line, then the result line, then the
    // build line. In the first row, every indexOf would be -1.
    if (!expectedLines.isEmpty()) {
        const int flagStep = output.indexOf(QStringLiteral("Init steam sdk..."));
        QVERIFY(flagStep < output.indexOf(QStringLiteral("Init result:")));
        QVERIFY(output.indexOf(QStringLiteral("Init result:")) < output.indexOf(LauncherProcess::currentBuildLine()));
    }
}

void SteamStartupTest::steamSignInReachesMainWindow()
{
    // The exchange service's address is built into the launcher: port 3000 of this machine.
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 3000))
            QSKIP("port 3000 is taken on this machine");
    }
    StandinProcess standin;
    const QJsonObject account{{"login", "steamer"}, {"password", "x"}, {"email", "steamer@orv.test"}, {"token", "5734e4"}};
    // Checked again, since the port can be taken between the probe and this start.
    if (!standin.start({{"steam_port", 3000}, {"accounts", QJsonArray{account}}, {"steam_account", "steamer"}}))
        QSKIP("port 3000 is taken on this machine");

    IsolatedUserEnvironment user;
    QTemporaryDir folder;
    // The server's API constants file is copied into the working folder as api_constants.json, the
    // name the launcher reads.
    QVERIFY(QFile::copy(standin.apiConstantsPath(), folder.filePath(QStringLiteral("api_constants.json"))));
    // The windows and their style lie beside the program; linked in from the source tree.
    for (const char *name : {"qml", "images", "fonts", "UIStyle.json", "config.json"}) {
        const QString source = TestPaths::sourceDir() + QStringLiteral("/runtime/") + QLatin1String(name);
        // Runtime entries missing from the source tree are skipped, not linked.
        if (QFileInfo::exists(source))
            QVERIFY(QFile::link(source, folder.filePath(QLatin1String(name))));
    }
    QProcessEnvironment environment = user.processEnvironment();
    environment.insert(QStringLiteral("ORV_STEAM_BACKEND"), QStringLiteral("simulated"));
    LauncherProcess launcher(TestPaths::launcher(), folder.path(), environment);
    launcher.start({QStringLiteral("-steam_auto_login")});
    // Update window, then the login window signs in through Steam by itself.
    QVERIFY2(launcher.waitForOutput(QStringLiteral("Create file: \"qml/MainWindow/MainWindow.qml\""), 20000),
             qPrintable(launcher.output()));
    launcher.kill();
    // The account's token value must never appear in the launcher's output.
    QVERIFY(!launcher.output().contains(QStringLiteral("5734e4")));

    QSettings settings(folder.filePath(QStringLiteral("launcher_settings.ini")), QSettings::IniFormat);
    // Sign-in stores the account's email, not its login, under LOGIN, together with a non-empty
    // TOKEN.
    QCOMPARE(settings.value(QStringLiteral("LOGIN")).toString(), QStringLiteral("steamer@orv.test"));
    QVERIFY(!settings.value(QStringLiteral("TOKEN")).toString().isEmpty());
}

QTEST_GUILESS_MAIN(SteamStartupTest)
#include "SteamStartup_test.moc"
