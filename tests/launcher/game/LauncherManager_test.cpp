/*
 * Tests LauncherManager against a fake download library: the fake_dl_* functions record calls as a
 * space-separated string and inject progress, phase, connection, finish and error reports. Reports
 * reach the manager asynchronously, so tests wait on a QSignalSpy or QTRY_* before reading. init
 * resets the fake, marks the game uninstalled and points the game path at "orv" in the temporary
 * work folder; cleanup turns autolaunch off and clears the action flag, so a job left running by
 * one function does not block startLoad in the next. All functions share the singleton manager and
 * Settings.
 */
#include "BuildConfig.h"
#include "FakeDownloader.h"
#include "GameTestLog.h"

#include "game/LauncherManager.h"
#include "services/ConfigManager.h"
#include "services/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using Quillon::Settings;

class LauncherManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void progressReportSetsAndAnnouncesAllValues_data();
    void progressReportSetsAndAnnouncesAllValues();
    void phaseReportIsShown();
    void finishedJobMarksTheGameInstalled_data();
    void finishedJobMarksTheGameInstalled();
    void finishedJobWithAutolaunchStartsTheGameInstead();
    void secondStartWhileAJobRunsIsIgnored();
    void lostConnectionIsShownAsTheLibraryReportsIt();
    void failedJobEndsTheJobWithTheLibraryMessage();
    void threeJobsInARowAreEachReportedOnce();
    void pauseResumeAndStopWithoutAJob();
    void logOutForgetsLoginButKeepsToken();
    void actionInProgressWriteIsAlwaysAnnounced();
    void uninstallReportedFromAWorkerThreadReachesTheGuiThread();
    void gameFolderChoice();
    void locateGame();
    void versionShowsTheCustomVersion();

private:
    // The current directory for every function; relative paths and defaultGamePath resolve inside
    // it.
    QTemporaryDir _workFolder;
};

void LauncherManagerTest::initTestCase()
{
    QVERIFY(_workFolder.isValid());
    QVERIFY(QDir::setCurrent(_workFolder.path()));
    // The fresh work folder holds no file of this name.
    Quillon::ConfigManager::instance().init(QStringLiteral("missing-config.json"));
    // Starts from an uninstalled game, which the following functions rely on.
    QVERIFY(!LauncherManager::instance().gameInstalled());
}

void LauncherManagerTest::init()
{
    fake_dl_reset();
    // Run before every function, so each one starts with the game marked uninstalled.
    LauncherManager::instance().gemeIsUninstalled();
    // Only the path is saved; the "orv" folder itself is not created here.
    Settings::instance().setGamePath(_workFolder.filePath(QStringLiteral("orv")));
}

void LauncherManagerTest::cleanup()
{
    LauncherManager::instance().setAutolaunch(false);
    LauncherManager::instance().setActionInProgress(false);
}

void LauncherManagerTest::progressReportSetsAndAnnouncesAllValues_data()
{
    QTest::addColumn<qlonglong>("done");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<int>("percent");
    // With an unknown total the expected percent is 0, not a division by zero.
    QTest::newRow("total unknown") << 0LL << 0LL << 0;
    // 1 of 3 is 33.3 percent, truncated to 33.
    QTest::newRow("one of three") << 1LL << 3LL << 33;
    QTest::newRow("done") << 3LL << 3LL << 100;
    // 4e12 of 8e12 is 50 percent; both sizes exceed 32 bits, so they must be kept as qlonglong
    // throughout.
    QTest::newRow("beyond 32 bits") << 4'000'000'000'000LL << 8'000'000'000'000LL << 50;
}

void LauncherManagerTest::progressReportSetsAndAnnouncesAllValues()
{
    QFETCH(qlonglong, done);
    QFETCH(qlonglong, total);
    QFETCH(int, percent);
    LauncherManager &manager = LauncherManager::instance();
    manager.startLoad(false);
    // Spies are made after startLoad, so whatever starting the job announces is not counted.
    QSignalSpy progress(&manager, &LauncherManager::progressChanged);
    QSignalSpy loaded(&manager, &LauncherManager::loadedSizeChanged);
    QSignalSpy totalSize(&manager, &LauncherManager::totalSizeChanged);
    QSignalSpy speed(&manager, &LauncherManager::loadingSpeedChanged);

    fake_dl_report_progress(done, total, 777);
    // The test expects all four changes of the single report to have arrived by the time the speed
    // change is seen.
    QVERIFY(speed.wait());

    QCOMPARE(progress.count(), 1);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(totalSize.count(), 1);
    QCOMPARE(progress.at(0).at(0).toInt(), percent);
    QCOMPARE(manager.progress(), percent);
    QCOMPARE(manager.loadedSize(), done);
    QCOMPARE(manager.totalSize(), total);
    QCOMPARE(manager.loadingSpeed(), 777LL);
}

void LauncherManagerTest::phaseReportIsShown()
{
    LauncherManager &manager = LauncherManager::instance();
    manager.startLoad(false);
    QSignalSpy phase(&manager, &LauncherManager::phaseChanged);
    GameTestLog log;

    fake_dl_report_phase("Downloading");
    QVERIFY(phase.wait());

    QCOMPARE(manager.phase(), QStringLiteral("Downloading"));
    // The phase is logged quoted, behind the "[LauncherManager]" tag.
    QVERIFY(log.lines().contains(QStringLiteral("[LauncherManager] Phase: \"Downloading\"")));
}

void LauncherManagerTest::finishedJobMarksTheGameInstalled_data()
{
    QTest::addColumn<bool>("repair");
    QTest::addColumn<QString>("startCall");
    // The first call recorded by the fake shows which library start startLoad chose for the repair
    // flag.
    QTest::newRow("install") << false << "start_update";
    QTest::newRow("repair") << true << "start_repair";
}

void LauncherManagerTest::finishedJobMarksTheGameInstalled()
{
    QFETCH(bool, repair);
    QFETCH(QString, startCall);
    LauncherManager &manager = LauncherManager::instance();
    QSignalSpy finished(&manager, &LauncherManager::loadingFinished);
    QSignalSpy installed(&manager, &LauncherManager::gameInstalledChanged);

    manager.startLoad(repair);
    QVERIFY(manager.actionInProgress());
    // startsWith, because further calls may follow the start.
    QVERIFY(QString::fromUtf8(fake_dl_calls()).startsWith(startCall));
    fake_dl_report_finished();
    QVERIFY(finished.wait());

    QVERIFY(!manager.actionInProgress());
    QVERIFY(manager.gameInstalled());
    // One announcement, since init left the game uninstalled.
    QCOMPARE(installed.count(), 1);
    // The installed state is saved in Settings as well.
    QVERIFY(Settings::instance().gameInstalled());
    QCOMPARE(finished.count(), 1);
}

void LauncherManagerTest::finishedJobWithAutolaunchStartsTheGameInstead()
{
    // The client is missing here: the game start stops at its check, and the job still ends
    // as a finished one, so the window can say why the game did not start.
    LauncherManager &manager = LauncherManager::instance();
    manager.setAutolaunch(true);
    QSignalSpy finished(&manager, &LauncherManager::loadingFinished);
    QSignalSpy startFailed(&manager, &LauncherManager::gameStartFailed);
    GameTestLog log;

    manager.startLoad(false);
    fake_dl_report_finished();
    // The failed start is waited for; it comes after the finished job has been handled.
    QVERIFY(startFailed.wait());

    QCOMPARE(log.count(QStringLiteral("[LauncherManager] Finished!")), 1);
    QCOMPARE(log.count(QStringLiteral("Game client file isn't exists! Abort!")), 1);
    // The job still ends with exactly one finished announcement.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!manager.actionInProgress());
    // The game counts as installed even though starting it failed.
    QVERIFY(manager.gameInstalled());
}

void LauncherManagerTest::secondStartWhileAJobRunsIsIgnored()
{
    LauncherManager &manager = LauncherManager::instance();
    QSignalSpy running(&manager, &LauncherManager::actionInProgressChanged);
    manager.startLoad(false);
    // The second call, a repair, is dropped while the first job runs: one start reaches the fake
    // and the flag changes once.
    manager.startLoad(true);

    QCOMPARE(QString::fromUtf8(fake_dl_calls()).count(QStringLiteral("start_")), 1);
    QVERIFY(manager.actionInProgress());
    QCOMPARE(running.count(), 1);
    // "install" names the running non-repair job; it is empty again once the job finishes.
    QCOMPARE(manager.unfinishedJob(), QStringLiteral("install"));
    QSignalSpy finished(&manager, &LauncherManager::loadingFinished);
    fake_dl_report_finished();
    QVERIFY(finished.wait());
    QCOMPARE(manager.unfinishedJob(), QString());
}

void LauncherManagerTest::lostConnectionIsShownAsTheLibraryReportsIt()
{
    LauncherManager &manager = LauncherManager::instance();
    manager.startLoad(false);
    QSignalSpy progress(&manager, &LauncherManager::progressChanged);
    fake_dl_report_phase("Downloading");
    fake_dl_report_progress(10, 100, 5000);
    QVERIFY(progress.wait());
    QVERIFY(!manager.connectionLost());
    QCOMPARE(manager.loadingSpeed(), 5000);

    // Reconnecting: the attempts as the library counts them, and no speed to show.
    fake_dl_report_connection(1, 2, 8);
    // A first argument of 1 sets the lost state; 2 and 8 come through unchanged as attempt and
    // attempts.
    QTRY_VERIFY(manager.connectionLost());
    QCOMPARE(manager.reconnectAttempt(), 2);
    QCOMPARE(manager.reconnectAttempts(), 8);
    QCOMPARE(manager.loadingSpeed(), 0);
    // A speed of 300 reported during the loss must still read as 0.
    fake_dl_report_progress(10, 100, 300);
    fake_dl_flush();
    QTRY_COMPARE(manager.loadingSpeed(), 0);
    // 0 ends the loss and resets the attempt counter to 0.
    fake_dl_report_connection(0, 0, 8);
    QTRY_VERIFY(!manager.connectionLost());
    QCOMPARE(manager.reconnectAttempt(), 0);

    // A paused download waits for the player, not for the network.
    manager.pauseLoad();
    fake_dl_report_connection(1, 1, 8);
    fake_dl_flush();
    // A fixed wait, because the expected result is that nothing changes, which a QTRY check would
    // accept at once.
    QTest::qWait(50);
    QVERIFY(!manager.connectionLost());
    manager.resumeLoad();

    // The retries' end: a failure the window can tell from an unreachable server.
    QSignalSpy failed(&manager, &LauncherManager::loadingFailed);
    // After the final attempt, 8 of 8, the error ends the job and the lost state is cleared.
    fake_dl_report_connection(1, 8, 8);
    fake_dl_report_error("The connection to the content server was lost: 9 attempts failed (Couldn't connect to server).");
    QVERIFY(failed.wait());
    QVERIFY(!manager.connectionLost());
    // The message of a connection loss is told apart from the one for an unreachable server.
    QVERIFY(manager.isConnectionLoss(failed.at(0).at(0).toString()));
    QVERIFY(!manager.isConnectionLoss(QStringLiteral("Cannot reach the content server.")));
}

void LauncherManagerTest::failedJobEndsTheJobWithTheLibraryMessage()
{
    LauncherManager &manager = LauncherManager::instance();
    QSignalSpy failed(&manager, &LauncherManager::loadingFailed);
    QSignalSpy finished(&manager, &LauncherManager::loadingFinished);

    manager.startLoad(false);
    fake_dl_report_error("Not enough disk space: 2.1 GB needed");
    QVERIFY(failed.wait());

    // The library's message is passed on unchanged.
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Not enough disk space: 2.1 GB needed"));
    QVERIFY(!manager.actionInProgress());
    QVERIFY(!manager.gameInstalled());
    // A failed job never also reports finishing.
    QCOMPARE(finished.count(), 0);
}

void LauncherManagerTest::threeJobsInARowAreEachReportedOnce()
{
    LauncherManager &manager = LauncherManager::instance();
    QSignalSpy finished(&manager, &LauncherManager::loadingFinished);
    GameTestLog log;

    for (int job = 1; job <= 3; ++job) {
        // Job 2 is a repair, so both kinds of start follow one another.
        manager.startLoad(job == 2);
        fake_dl_report_finished();
        QVERIFY(finished.wait());
        // After each job the count equals the job number, so no report is lost or doubled on the
        // way.
        QCOMPARE(finished.count(), job);
    }
    QTest::qWait(50);  // a doubled report would have arrived by now

    QCOMPARE(finished.count(), 3);
    QCOMPARE(log.count(QStringLiteral("[LauncherManager] Finished!")), 3);
}

void LauncherManagerTest::pauseResumeAndStopWithoutAJob()
{
    LauncherManager &manager = LauncherManager::instance();
    QSignalSpy phase(&manager, &LauncherManager::phaseChanged);
    QSignalSpy actionInProgress(&manager, &LauncherManager::actionInProgressChanged);

    manager.pauseLoad();
    manager.resumeLoad();
    manager.stopLoad();

    // Without a job each call still reaches the fake, in order.
    QCOMPARE(QString::fromUtf8(fake_dl_calls()), QStringLiteral("pause resume stop"));
    // One phase announcement, with an empty value; the running flag, already false, never changes.
    QCOMPARE(phase.count(), 1);
    QCOMPARE(phase.at(0).at(0).toString(), QString());
    QCOMPARE(actionInProgress.count(), 0);
}

void LauncherManagerTest::logOutForgetsLoginButKeepsToken()
{
    Settings &settings = Settings::instance();
    settings.setToken(QStringLiteral("kept-token"));
    settings.setLogin(QStringLiteral("player"));
    settings.setRememberMe(true);
    LauncherManager &manager = LauncherManager::instance();
    // A job is started so that logOut has one to stop.
    manager.startLoad(false);
    QSignalSpy actionInProgress(&manager, &LauncherManager::actionInProgressChanged);

    manager.logOut();

    QVERIFY(QString::fromUtf8(fake_dl_calls()).endsWith(QStringLiteral("stop")));
    QVERIFY(!fake_dl_job_running());
    // The flag changes exactly once, from running to stopped.
    QCOMPARE(actionInProgress.count(), 1);
    QVERIFY(!manager.actionInProgress());
    QVERIFY(manager.phase().isEmpty());
    QCOMPARE(settings.login(), QString());
    QCOMPARE(settings.rememberMe(), false);
    // Only the login and "remember me" are forgotten; the token stays.
    QCOMPARE(settings.token(), QStringLiteral("kept-token"));
}

void LauncherManagerTest::actionInProgressWriteIsAlwaysAnnounced()
{
    LauncherManager &manager = LauncherManager::instance();
    QSignalSpy actionInProgress(&manager, &LauncherManager::actionInProgressChanged);
    // Writing the same false twice still emits both times, so the notify is not guarded by a
    // change check.
    QVERIFY(manager.setProperty("actionInProgress", false));
    QVERIFY(manager.setProperty("actionInProgress", false));
    QCOMPARE(actionInProgress.count(), 2);
}

void LauncherManagerTest::uninstallReportedFromAWorkerThreadReachesTheGuiThread()
{
    LauncherManager &manager = LauncherManager::instance();
    // Given a file path, the manager marks the game installed, although no such file exists.
    manager.setGameFilePath(_workFolder.filePath(QStringLiteral("orv/cm_client")));
    QVERIFY(manager.gameInstalled());
    QThread *heardOn = nullptr;
    QObject receiver;
    // A direct connection runs the lambda on the emitting thread, so heardOn records where the
    // signal was emitted.
    connect(&manager, &LauncherManager::gameInstalledChanged, &receiver, [&heardOn] { heardOn = QThread::currentThread(); },
            Qt::DirectConnection);
    QSignalSpy installed(&manager, &LauncherManager::gameInstalledChanged);

    // gemeIsUninstalled is called from a thread other than the GUI thread.
    QThread *worker = QThread::create([&manager] { manager.gemeIsUninstalled(); });
    worker->start();
    // wait() runs the event loop, so an emission posted to the GUI thread can arrive.
    QVERIFY(installed.wait());
    worker->wait();
    delete worker;

    QCOMPARE(installed.at(0).at(0).toBool(), false);
    // Equal threads show the emission happened on the GUI thread, not on the worker.
    QCOMPARE(heardOn, QThread::currentThread());
    QVERIFY(!manager.gameInstalled());
    QVERIFY(!Settings::instance().gameInstalled());
}

void LauncherManagerTest::gameFolderChoice()
{
    LauncherManager &manager = LauncherManager::instance();
    // The default is "game" under the current directory, and the first call creates it.
    const QString expected = QDir::current().absoluteFilePath(QStringLiteral("game"));
    QVERIFY(!QFileInfo::exists(expected));
    QCOMPARE(manager.defaultGamePath(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    // A second call, with the folder now present, returns the same path.
    QCOMPARE(manager.defaultGamePath(), expected);

    const QString chosen = _workFolder.filePath(QStringLiteral("Games/My Orv"));
    // setGamePath creates the chosen folder, spaces included, saves it and leaves the game
    // uninstalled.
    manager.setGamePath(chosen);
    QVERIFY(QFileInfo(chosen).isDir());
    QCOMPARE(Settings::instance().gamePath(), chosen);
    QVERIFY(!manager.gameInstalled());

    QSignalSpy installed(&manager, &LauncherManager::gameInstalledChanged);
    // The file's folder becomes the saved game path, with one installed announcement.
    manager.setGameFilePath(_workFolder.filePath(QStringLiteral("Existing/cm_client")));
    QCOMPARE(installed.count(), 1);
    QCOMPARE(Settings::instance().gamePath(), _workFolder.filePath(QStringLiteral("Existing")));
    QVERIFY(Settings::instance().gameInstalled());
}

void LauncherManagerTest::locateGame()
{
    LauncherManager &manager = LauncherManager::instance();
    const QString folder = _workFolder.filePath(QStringLiteral("Located"));
    QVERIFY(QDir().mkpath(folder));
    const QString pathBefore = Settings::instance().gamePath();

    // An empty folder is not accepted.
    QVERIFY(!manager.locateGame(folder));

    // "cm_client.exe" of the configuration is "cm_client" on this system.
    QFile client(folder + QStringLiteral("/cm_client"));
    QVERIFY(client.open(QIODevice::WriteOnly));
    client.close();
    // locateGame only reports; the saved path and the installed flag stay as they were.
    QVERIFY(manager.locateGame(folder));
    QCOMPARE(Settings::instance().gamePath(), pathBefore);
    QVERIFY(!manager.gameInstalled());
}

void LauncherManagerTest::versionShowsTheCustomVersion()
{
    LauncherManager &manager = LauncherManager::instance();
    // Without a custom version the build's version text is shown.
    QCOMPARE(manager.version(), BuildConfig::versionText);
    Settings::instance().setCustomVersion(QStringLiteral("1.2.3-rc"));
    QCOMPARE(manager.version(), QStringLiteral("1.2.3-rc"));
    // Cleared again, so the build's version text shows afterwards.
    Settings::instance().setCustomVersion(QString());
}

// No GUI is needed here: a QCoreApplication runs the event loop the spies and QTRY checks wait on.
QTEST_GUILESS_MAIN(LauncherManagerTest)
#include "LauncherManager_test.moc"
