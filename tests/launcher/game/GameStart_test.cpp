/*
 * Tests LauncherManager::startGame and the helpers detectGameFolder, removeOldLauncher and
 * killProcessesByName against real executables. The ORV_ARGS_RECORDER program is copied into the
 * game folder as recording_client, and recordedArguments reads back its NUL-terminated argument
 * record from the file named in ORV_RECORD_FILE. GameTestLog captures the log lines that each
 * function checks. initTestCase writes config.json, sets the game path and creates the
 * LauncherManager up front. Functions that change the game path set it back to _gameFolder before
 * they end, so later functions still find the recorder.
 */
#include "GameTestLog.h"

#include "game/LauncherManager.h"
#include "game/PostUpdateSteps.h"
#include "services/ConfigManager.h"
#include "services/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Quillon::Settings;

class GameStartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startGamePassesTheCommandLineAndQuits_data();
    void startGamePassesTheCommandLineAndQuits();
    void startGameWithoutClientKeepsTheLauncher();
    void detectGameFolderAdoptsAGameBesideTheLauncher();
    void removeOldLauncherDeletesThePreviousExecutable();
    void killProcessesEndsOnlyInstancesFromTheLauncherFolder();
    void killProcessesSparesTheCallingProcess();

private:
    QStringList recordedArguments() const;

    QTemporaryDir _workFolder;
    QString _gameFolder;
    QString _recordFile;
};

void GameStartTest::initTestCase()
{
    QVERIFY(_workFolder.isValid());
    QVERIFY(QDir::setCurrent(_workFolder.path()));
    _gameFolder = _workFolder.filePath(QStringLiteral("Game Folder"));
    _recordFile = _workFolder.filePath(QStringLiteral("client-arguments.bin"));
    // Put into this process's environment, which processes started later inherit.
    qputenv("ORV_RECORD_FILE", QFile::encodeName(_recordFile));

    // The configuration names the Windows form; this system runs "recording_client".
    QFile config(QStringLiteral("config.json"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Only the suffix-less file exists; the "Game file:" line checked below shows the launcher
    // turns this name into recording_client.
    config.write(R"({"client_filename": "recording_client.exe"})");
    config.close();
    Quillon::ConfigManager::instance().init(QStringLiteral("config.json"));
    QVERIFY(QDir().mkpath(_gameFolder));
    QVERIFY(QFile::copy(QStringLiteral(ORV_ARGS_RECORDER), _gameFolder + QStringLiteral("/recording_client")));
    Settings::instance().setGamePath(_gameFolder);
    // The launcher manager logs while it is made (library start-up); made here, its lines never
    // mix with those a test function looks for, whichever function runs first or alone.
    LauncherManager::instance();
}

QStringList GameStartTest::recordedArguments() const
{
    QFile file(_recordFile);
    // A missing record gives a sentinel entry, so the comparison fails with a readable value
    // rather than an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no record>")};
    const QByteArray record = file.readAll();
    // A record "a\0b\0" splits into ["a","b",""]; dropping the last entry leaves ["a","b"].
    QStringList arguments = QString::fromUtf8(record.constData(), record.size()).split(QChar(u'\0'));
    arguments.removeLast();  // every argument ends in a NUL
    return arguments;
}

void GameStartTest::startGamePassesTheCommandLineAndQuits_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QStringList>("expected");
    // The rows cover an empty saved language falling back to "en", an empty login passed as an
    // empty argument, and a login equal to "-Token" kept as a value in its fixed position.
    QTest::newRow("windowed") << "Player One" << "tok-SECRET-1" << "de" << false
                              << QStringList {"-Login", "Player One", "-Token", "tok-SECRET-1", "-lang", "de", "-windowed"};
    QTest::newRow("full screen, no language saved") << "p" << "tok SECRET 2" << "" << true
                              << QStringList {"-Login", "p", "-Token", "tok SECRET 2", "-lang", "en", "-fullscreen"};
    QTest::newRow("empty login") << "" << "tok-SECRET-3" << "pt-br" << false
                              << QStringList {"-Login", "", "-Token", "tok-SECRET-3", "-lang", "pt-br", "-windowed"};
    QTest::newRow("login that reads -Token") << "-Token" << "tok-SECRET-4" << "fr" << false
                              << QStringList {"-Login", "-Token", "-Token", "tok-SECRET-4", "-lang", "fr", "-windowed"};
}

void GameStartTest::startGamePassesTheCommandLineAndQuits()
{
    QFETCH(QString, login);
    QFETCH(QString, token);
    QFETCH(QString, language);
    QFETCH(bool, fullScreen);
    QFETCH(QStringList, expected);
    Settings &settings = Settings::instance();
    settings.setLogin(login);
    settings.setToken(token);
    settings.setLanguageCode(language);
    settings.setFullScreenMode(fullScreen);
    // Removed first, so the existence check below can only see this run's record.
    QFile::remove(_recordFile);
    GameTestLog log;

    // The launcher ends its event loop once the client runs.
    QTimer::singleShot(0, [] { LauncherManager::instance().startGame(); });
    // Fails the row with exit code 1 if the event loop has not ended within 10 s.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);

    // The client can write its record after the loop has ended, so this polls for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(_recordFile), 10000);
    QCOMPARE(recordedArguments(), expected);

    const QStringList lines = log.lines();
    QVERIFY(lines.contains(QStringLiteral("Game file: \"%1/recording_client\"").arg(_gameFolder)));
    const auto argsLine = std::find_if(lines.begin(), lines.end(), [](const QString &line) { return line.startsWith("Args:"); });
    QVERIFY(argsLine != lines.end());
    // The logged argument list has "-Token" directly followed by "-lang": the token value is left
    // out while the login is logged.
    QVERIFY2(!argsLine->contains(token), qPrintable(*argsLine));
    QVERIFY(argsLine->contains(QStringLiteral("\"-Token\", \"-lang\"")));
    QVERIFY(argsLine->contains(QStringLiteral("\"%1\"").arg(login)));
    QVERIFY(!log.mentions(token));
}

void GameStartTest::startGameWithoutClientKeepsTheLauncher()
{
    // This folder is never created, so no client exists in it.
    Settings::instance().setGamePath(_workFolder.filePath(QStringLiteral("Empty Folder")));
    QSignalSpy failed(&LauncherManager::instance(), &LauncherManager::gameStartFailed);
    QFile::remove(_recordFile);
    GameTestLog log;

    LauncherManager::instance().startGame();

    // The failure is reported synchronously, once, with no "Start game:" line; the old path is
    // restored at the end.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(log.count(QStringLiteral("Game client file isn't exists! Abort!")), 1);
    QVERIFY(!log.mentions(QStringLiteral("Start game:")));
    Settings::instance().setGamePath(_gameFolder);
}

void GameStartTest::detectGameFolderAdoptsAGameBesideTheLauncher()
{
    Settings &settings = Settings::instance();
    settings.setGameInstalled(false);
    const QString gameFolder = QDir::current().absoluteFilePath(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(gameFolder));

    // An empty "game" folder is not adopted: the install flag stays false and the path is
    // unchanged.
    detectGameFolder();
    QVERIFY(!settings.gameInstalled());
    QCOMPARE(settings.gamePath(), _gameFolder);

    // Even an empty client file is enough for the folder to be adopted, marked installed, and
    // logged in exactly two lines.
    QFile client(gameFolder + QStringLiteral("/recording_client"));
    QVERIFY(client.open(QIODevice::WriteOnly));
    client.close();
    GameTestLog log;
    detectGameFolder();

    QVERIFY(settings.gameInstalled());
    QVERIFY(LauncherManager::instance().gameInstalled());
    QCOMPARE(settings.gamePath(), gameFolder);
    QCOMPARE(log.lines(), QStringList({QStringLiteral("Absolut game client file path:"),
                                       QStringLiteral("\"%1/recording_client\"").arg(gameFolder)}));
    // The path is restored; the installed flag set by the adoption stays true.
    settings.setGamePath(_gameFolder);
}

void GameStartTest::removeOldLauncherDeletesThePreviousExecutable()
{
    QFile oldLauncher(QStringLiteral("old_launcher"));
    QVERIFY(oldLauncher.open(QIODevice::WriteOnly));
    oldLauncher.close();
    removeOldLauncher();
    QVERIFY(!QFileInfo::exists(QStringLiteral("old_launcher")));
    // A second call with no file left must neither fail nor crash.
    removeOldLauncher();  // nothing left to delete
}

void GameStartTest::killProcessesEndsOnlyInstancesFromTheLauncherFolder()
{
    const QString besideLauncher = QStringLiteral(ORV_SLEEPER);
    // Precondition: the sleeper lies in the test program's own folder, which stands for the
    // launcher folder.
    QCOMPARE(QFileInfo(besideLauncher).absolutePath(), QCoreApplication::applicationDirPath());
    const QString elsewhere = _workFolder.filePath(QStringLiteral("elsewhere/orv_sleeper"));
    QVERIFY(QDir().mkpath(QFileInfo(elsewhere).absolutePath()));
    // An identical copy outside that folder, so only its location differs from the first.
    QVERIFY(QFile::copy(besideLauncher, elsewhere));

    QProcess ownInstance;
    QProcess stranger;
    ownInstance.start(besideLauncher, QStringList());
    stranger.start(elsewhere, QStringList());
    QVERIFY(ownInstance.waitForStarted());
    QVERIFY(stranger.waitForStarted());
    const qint64 ownPid = ownInstance.processId();
    const qint64 strangerPid = stranger.processId();
    GameTestLog log;

    // Matched in the Windows form and in any letter case.
    killProcessesByName(QStringLiteral("ORV_Sleeper.exe"));

    // The own instance dies from a signal (CrashExit), while the stranger survives 300 ms. Both
    // PIDs are logged, but only one is killed.
    QVERIFY(ownInstance.waitForFinished(5000));
    QCOMPARE(ownInstance.exitStatus(), QProcess::CrashExit);
    QVERIFY(!stranger.waitForFinished(300));
    QCOMPARE(stranger.state(), QProcess::Running);
    QCOMPARE(log.count(QStringLiteral("   Kill the process!")), 1);
    QCOMPARE(log.count(QStringLiteral("  PID: %1").arg(ownPid)), 1);
    QCOMPARE(log.count(QStringLiteral("  PID: %1").arg(strangerPid)), 1);
    QVERIFY(!log.mentions(QStringLiteral("Cant kill process.")));
    stranger.kill();
    stranger.waitForFinished();
}

void GameStartTest::killProcessesSparesTheCallingProcess()
{
    GameTestLog log;
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    // Upper case still matches the test's own name; the caller is logged by name and PID but never
    // killed, or the checks below would not run.
    killProcessesByName(ownName.toUpper());

    QCOMPARE(log.count(QStringLiteral("Kill process function.")), 1);
    QCOMPARE(log.count(QStringLiteral("Current pid: %1").arg(QCoreApplication::applicationPid())), 1);
    QCOMPARE(log.count(QStringLiteral("  Name: \"%1\"").arg(ownName)), 1);
    QCOMPARE(log.count(QStringLiteral("  PID: %1").arg(QCoreApplication::applicationPid())), 1);
    QCOMPARE(log.count(QStringLiteral("   Kill the process!")), 0);
}

QTEST_GUILESS_MAIN(GameStartTest)
#include "GameStart_test.moc"
