/*
 * Drives the launcher's main window through MainWindowFixture against the fake downloader and
 * checks what the game area shows while jobs run, fail, stop and finish, and what the install and
 * settings dialogs do. The tests script the library with the fake_dl_* functions and then wait,
 * mostly with QTRY_*, for the window to catch up. initTestCase gives them one installed game
 * folder, init clears the recorded calls and the fake's interrupted and install-size answers, and
 * cleanup ends any job still running and closes the window, so a test starts with no job running.
 * Tests that change settings put them back themselves.
 */
#include "FakeDownloader.h"
#include "MainWindowFixture.h"

#include "game/LauncherManager.h"
#include "services/Settings.h"

#include <QDir>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using Quillon::Settings;

// The main window's game area during and after jobs: what it says after a stop, without a
// connection, when the player closes it, and the faults that made it say something untrue.
class GameAreaJobsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stoppedRepairNeverShowsReady();
    void offlineUpdateOffersPlayBesideRetry();
    void lostConnectionShowsReconnectingThenAPlainMessage();
    void closingDuringADownloadAsks();
    void autolaunchWithoutClientShowsTheError();
    void failureMessageGoesWithTheFolder();
    void installDialogCreatesNoFolderOfItsOwn();
    void installDialogShowsTheSizesAndRefusesWhenShort();
    void typedSettingsFolderIsOnlyCreatedWhenConfirmed();
    void folderChooserIsMadeWhenFirstAskedFor();
    void peerToPeerSwitchIsHidden();
    void bandwidthLimitReachesTheNextJob();
    void finishedRepairSaysSo();
    void languageTakesEffectOnSave();
    void gameCardShowsTheInstalledBuild();

private:
    void finishRunningJob();
    MainWindowFixture _fixture;
    QString _gameFolder;
};

// The game is marked installed, so opening the window starts an update, as the tests check with
// startCalls.
void GameAreaJobsTest::initTestCase()
{
    QVERIFY(_fixture.setUp());
    _gameFolder = _fixture.workPath(QStringLiteral("Orv Game"));
    // The folder has to exist; nothing here puts a game client into it.
    QVERIFY(QDir().mkpath(_gameFolder));
    Settings::instance().setGamePath(_gameFolder);
    Settings::instance().setGameInstalled(true);
}

void GameAreaJobsTest::init()
{
    // Only the call list, the interrupted folder and the install-size answer are reset; the
    // installed build and the bandwidth limit keep what earlier tests set.
    fake_dl_reset();
    fake_dl_set_interrupted(nullptr);
    fake_dl_set_install_size(0, 0, -1, nullptr);
}

void GameAreaJobsTest::cleanup()
{
    // Autolaunch is turned off first so that ending the job below does not try to start the game.
    LauncherManager::instance().setAutolaunch(false);
    if (LauncherManager::instance().actionInProgress())
        finishRunningJob();
    _fixture.close();
}

void GameAreaJobsTest::finishRunningJob()
{
    // The spy is made before the report is posted so a quick loadingFinished is not missed; wait()
    // uses QSignalSpy's default timeout of 5 s.
    QSignalSpy finished(&LauncherManager::instance(), &LauncherManager::loadingFinished);
    fake_dl_report_finished();
    QVERIFY(finished.wait());
}

void GameAreaJobsTest::stoppedRepairNeverShowsReady()
{
    QVERIFY(_fixture.open());
    // Opening an installed game starts the update, which has to finish before Play shows.
    QCOMPARE(MainWindowFixture::startCalls(), QStringList {"update"});
    finishRunningJob();
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Play"));

    _fixture.call("startAction", QStringLiteral("repair"));
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Repairing\u2026"));
    fake_dl_report_phase("Downloading");
    fake_dl_report_progress(8, 100, 1000);
    // 8 done of 100 gives 8 in the footer's progress.
    QTRY_COMPARE(_fixture.footer()->property("progress").toInt(), 8);

    // Stop asks first; keeping on leaves the job alone.
    fake_dl_reset();
    QObject *stopDialog = _fixture.child(QStringLiteral("stopDialog"));
    QMetaObject::invokeMethod(_fixture.footer(), "stopRequested");
    QTRY_VERIFY(stopDialog->property("opened").toBool());
    QMetaObject::invokeMethod(stopDialog, "reject");
    // Refusing the dialog must not reach dl_stop and must leave the job running.
    QVERIFY(!QString::fromUtf8(fake_dl_calls()).contains(QStringLiteral("stop")));
    QVERIFY(LauncherManager::instance().actionInProgress());

    // The library has begun rewriting files in place when the player stops.
    fake_dl_set_interrupted(_gameFolder.toUtf8().constData());
    QMetaObject::invokeMethod(_fixture.footer(), "stopRequested");
    QTRY_VERIFY(stopDialog->property("opened").toBool());
    QMetaObject::invokeMethod(stopDialog, "accept");
    QVERIFY(QString::fromUtf8(fake_dl_calls()).contains(QStringLiteral("stop")));
    QTRY_VERIFY(!LauncherManager::instance().actionInProgress());
    QVERIFY(LauncherManager::instance().gameDamaged());
    QCOMPARE(_fixture.buttonText(), QStringLiteral("Resume"));
    QVERIFY(_fixture.footer()->property("statusText").toString() != QStringLiteral("Ready to play"));
    // The footer keeps the last progress, 8, so Resume shows how far the repair got.
    QCOMPARE(_fixture.footer()->property("progress").toInt(), 8);

    // The next window runs the update, which checks the touched files; only then is the game ready.
    _fixture.close();
    fake_dl_reset();
    QVERIFY(_fixture.open());
    QCOMPARE(MainWindowFixture::startCalls(), QStringList {"update"});
    QVERIFY(_fixture.buttonText() != QStringLiteral("Play"));
    fake_dl_set_interrupted(nullptr);
    finishRunningJob();
    QVERIFY(!LauncherManager::instance().gameDamaged());
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Play"));
    QCOMPARE(_fixture.footer()->property("statusText").toString(), QStringLiteral("Ready to play"));
}

void GameAreaJobsTest::offlineUpdateOffersPlayBesideRetry()
{
    QVERIFY(_fixture.open());
    QCOMPARE(MainWindowFixture::startCalls(), QStringList {"update"});
    QSignalSpy failed(&LauncherManager::instance(), &LauncherManager::loadingFailed);
    // An error report ends the opening update with loadingFailed.
    fake_dl_report_error("Cannot reach the content server.");
    QVERIFY(failed.wait());

    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Retry"));
    QCOMPARE(_fixture.footer()->property("errorTitle").toString(), QStringLiteral("The update could not be checked"));
    // Besides Retry, a separate Play button offers the installed game.
    auto *play = qobject_cast<QQuickItem *>(_fixture.child(QStringLiteral("offlinePlayButton")));
    QVERIFY(play && play->isVisible());
    QCOMPARE(play->property("text").toString(), QStringLiteral("Play"));

    // Retry runs the update again and the offer goes with the failure.
    fake_dl_reset();
    _fixture.clickActionButton();
    QCOMPARE(MainWindowFixture::startCalls(), QStringList {"update"});
    // The offline Play button hides once the failure gives way to a running job.
    QTRY_VERIFY(!play->isVisible());
}

void GameAreaJobsTest::lostConnectionShowsReconnectingThenAPlainMessage()
{
    QVERIFY(_fixture.open());
    auto *phase = qobject_cast<QQuickItem *>(_fixture.child(QStringLiteral("jobPhaseText")));
    auto *speed = qobject_cast<QQuickItem *>(_fixture.child(QStringLiteral("jobSpeedText")));
    auto *timeLeft = qobject_cast<QQuickItem *>(_fixture.child(QStringLiteral("jobTimeLeftText")));
    QVERIFY(phase && speed && timeLeft);
    fake_dl_report_phase("Downloading");
    // 30 of 100 at 10 per second gives a speed and a time left, so both are visible.
    fake_dl_report_progress(30, 100, 10);
    QTRY_VERIFY(speed->isVisible() && timeLeft->isVisible());

    // While the library reconnects: its attempts, and neither a speed nor a time left.
    fake_dl_report_connection(1, 2, 8);
    QTRY_COMPARE(phase->property("text").toString(), QStringLiteral("Connection lost, reconnecting (attempt 2 of 8)\u2026"));
    QVERIFY(!speed->isVisible());
    QVERIFY(!timeLeft->isVisible());
    // 0 for lost means the connection is back; the next progress report brings speed and time left
    // back too.
    fake_dl_report_connection(0, 0, 8);
    fake_dl_report_progress(40, 100, 10);
    QTRY_COMPARE(phase->property("text").toString(), QStringLiteral("Downloading"));
    QTRY_VERIFY(speed->isVisible() && timeLeft->isVisible());

    // The retries' end: plain words, Retry, and the installed build (untouched) can be played.
    QSignalSpy failed(&LauncherManager::instance(), &LauncherManager::loadingFailed);
    fake_dl_report_connection(1, 8, 8);
    // The library's raw text is replaced by the launcher's own message in errorText.
    fake_dl_report_error("The connection to the content server was lost: 9 attempts failed (Couldn't connect to server).");
    QVERIFY(failed.wait());
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Retry"));
    QCOMPARE(_fixture.footer()->property("errorText").toString(),
             QStringLiteral("The connection to the content server was lost and could not be restored. Check your internet "
                            "connection and press Retry: the download goes on from where it stopped."));
    auto *play = qobject_cast<QQuickItem *>(_fixture.child(QStringLiteral("offlinePlayButton")));
    QVERIFY(play && play->isVisible());
}

void GameAreaJobsTest::closingDuringADownloadAsks()
{
    QVERIFY(_fixture.open());
    fake_dl_report_phase("Downloading");
    fake_dl_report_progress(30, 100, 10);
    // loadedSize follows the done figure of the last progress report.
    QTRY_COMPARE(LauncherManager::instance().loadedSize(), 30LL);

    QObject *quitDialog = _fixture.child(QStringLiteral("quitDialog"));
    _fixture.window()->close();
    QTRY_VERIFY(quitDialog->property("opened").toBool());
    // Closing only opens quitDialog; the window stays up until the player agrees.
    QVERIFY(_fixture.window()->isVisible());
    QMetaObject::invokeMethod(quitDialog, "reject");
    QVERIFY(LauncherManager::instance().actionInProgress());
    // Refusing quits nothing: the job runs on and dl_pause is not called.
    QVERIFY(!QString::fromUtf8(fake_dl_calls()).contains(QStringLiteral("pause")));

    _fixture.window()->close();
    QTRY_VERIFY(quitDialog->property("opened").toBool());
    QMetaObject::invokeMethod(quitDialog, "accept");
    QTRY_VERIFY(!_fixture.window()->isVisible());
    // Agreeing pauses the job before the window goes.
    QVERIFY(QString::fromUtf8(fake_dl_calls()).contains(QStringLiteral("pause")));
    // What the next start finds (GameAreaResume_test starts from such a record).
    const QVariantMap job = Settings::instance().unfinishedJob();
    QCOMPARE(job.value(QStringLiteral("kind")).toString(), QStringLiteral("update"));
    QCOMPARE(job.value(QStringLiteral("paused")).toBool(), true);
    QCOMPARE(job.value(QStringLiteral("done")).toLongLong(), 30LL);
    QCOMPARE(job.value(QStringLiteral("total")).toLongLong(), 100LL);
    QCOMPARE(job.value(QStringLiteral("folder")).toString(), _gameFolder);
    // Resumes the paused job before cleanup, which finishes any job still in progress.
    LauncherManager::instance().resumeLoad();
}

void GameAreaJobsTest::autolaunchWithoutClientShowsTheError()
{
    // Set before open so the update that open starts is followed by a game start.
    LauncherManager::instance().setAutolaunch(true);
    QVERIFY(_fixture.open());
    QCOMPARE(MainWindowFixture::startCalls(), QStringList {"update"});
    QSignalSpy startFailed(&LauncherManager::instance(), &LauncherManager::gameStartFailed);
    fake_dl_report_finished();
    // With no client in the game folder, the start that follows the finished update fails with
    // gameStartFailed.
    QVERIFY(startFailed.wait());

    QTRY_VERIFY(!_fixture.footer()->property("jobShown").toBool());
    QCOMPARE(_fixture.footer()->property("errorTitle").toString(), QStringLiteral("The game could not be started"));
    // After a failed start the action offered is Repair.
    QCOMPARE(_fixture.buttonText(), QStringLiteral("Repair"));
}

void GameAreaJobsTest::failureMessageGoesWithTheFolder()
{
    QVERIFY(_fixture.open());
    QSignalSpy failed(&LauncherManager::instance(), &LauncherManager::loadingFailed);
    fake_dl_report_error("HTTP 500");
    QVERIFY(failed.wait());
    // The library's error text reaches errorText unchanged.
    QTRY_COMPARE(_fixture.footer()->property("errorText").toString(), QStringLiteral("HTTP 500"));

    const QString other = _fixture.workPath(QStringLiteral("Other Folder"));
    QVERIFY(QDir().mkpath(other));
    // Choosing another folder clears the error tied to the old one, and the empty folder is
    // offered for install.
    _fixture.call("useGameFolder", other);
    QCOMPARE(_fixture.footer()->property("errorText").toString(), QString());
    QCOMPARE(_fixture.footer()->property("errorTitle").toString(), QString());
    QCOMPARE(_fixture.buttonText(), QStringLiteral("Install"));
}

void GameAreaJobsTest::installDialogCreatesNoFolderOfItsOwn()
{
    // No folder and no install: the window must open without starting a job.
    Settings::instance().setGamePath(QString());
    Settings::instance().setGameInstalled(false);
    LauncherManager::instance().gemeIsUninstalled();
    QVERIFY(_fixture.open());
    QVERIFY(MainWindowFixture::startCalls().isEmpty());

    _fixture.clickActionButton();
    QObject *dialog = _fixture.child(QStringLiteral("installDialog"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("folder").toString(), _fixture.workPath(QStringLiteral("game")));
    // The dialog proposes workPath("game") but must not create it just by showing it.
    QVERIFY(!QFileInfo::exists(_fixture.workPath(QStringLiteral("game"))));

    const QString chosen = _fixture.workPath(QStringLiteral("Chosen/Orv"));
    dialog->setProperty("folder", chosen);
    QTRY_VERIFY(dialog->property("canInstall").toBool());
    // Accepting creates the chosen folder, parent included, and starts the update; the proposed
    // folder is still never made.
    QMetaObject::invokeMethod(dialog, "accept");
    QCOMPARE(MainWindowFixture::startCalls(), QStringList {"update"});
    QVERIFY(QFileInfo(chosen).isDir());
    QVERIFY(!QFileInfo::exists(_fixture.workPath(QStringLiteral("game"))));
    // Restores the game folder the other tests expect.
    Settings::instance().setGamePath(_gameFolder);
}

void GameAreaJobsTest::installDialogShowsTheSizesAndRefusesWhenShort()
{
    // 1 GiB is 1073741824 bytes; the dialog shows 5 * gib as 5.0 GB, so its GB means 1024^3 bytes.
    constexpr qint64 gib = 1024ll * 1024 * 1024;
    // The guard puts the game file path back however the test ends, including an early return from
    // a failed check.
    const auto reinstall = qScopeGuard([this] {
        LauncherManager::instance().setGameFilePath(_gameFolder + QStringLiteral("/client"));
    });
    Settings::instance().setGamePath(QString());
    Settings::instance().setGameInstalled(false);
    LauncherManager::instance().gemeIsUninstalled();
    fake_dl_set_install_size(3 * gib, 5 * gib, 4 * gib, nullptr);
    // The count before opening lets the check below prove that exactly one measurement ran.
    const int queriesBefore = fake_dl_install_size_queries();
    QVERIFY(_fixture.open());
    _fixture.clickActionButton();
    QObject *dialog = _fixture.child(QStringLiteral("installDialog"));
    QObject *figures = _fixture.child(QStringLiteral("installMeasure"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(figures->property("text").toString(), QStringLiteral("Checking the download size\u2026"));
    // Install stays off while the measurement runs.
    QVERIFY(!dialog->property("canInstall").toBool());

    // Short of space: said in numbers, and Install does nothing.
    QTRY_VERIFY(!dialog->property("measuring").toBool());
    QCOMPARE(fake_dl_install_size_queries(), queriesBefore + 1);
    // 5 GiB needed against 4 GiB free is short, and the message gives both numbers.
    QVERIFY(dialog->property("spaceShort").toBool());
    QCOMPARE(figures->property("text").toString(),
             QStringLiteral("Not enough free space: the game needs 5.0 GB on this disk and 4.0 GB is free. "
                            "Free some space or choose another folder."));
    // Accept while short leaves the dialog open and starts nothing.
    QMetaObject::invokeMethod(dialog, "accept");
    QVERIFY(dialog->property("opened").toBool());
    QVERIFY(MainWindowFixture::startCalls().isEmpty());

    // Another folder on a roomier disk: measured again, the figures shown, Install allowed.
    fake_dl_set_install_size(3 * gib, 5 * gib, 64 * gib, nullptr);
    dialog->setProperty("folder", _fixture.workPath(QStringLiteral("Roomy")));
    // Changing the folder starts a new measurement at once.
    QVERIFY(dialog->property("measuring").toBool());
    QTRY_VERIFY(dialog->property("canInstall").toBool());
    QCOMPARE(figures->property("text").toString(),
             QStringLiteral("Download: 3.0 GB \u00b7 Disk space needed: 5.0 GB \u00b7 Free: 64.0 GB"));

    // No answer from the server: said so, and the install may go on (the library checks again).
    fake_dl_set_install_size(-1, -1, 64 * gib, "Cannot reach the content server.");
    dialog->setProperty("folder", _fixture.workPath(QStringLiteral("Offline")));
    QTRY_VERIFY(dialog->property("canInstall").toBool());
    QVERIFY(figures->property("text").toString().startsWith(QStringLiteral("The download size could not be checked; 64.0 GB is free")));
    QMetaObject::invokeMethod(dialog, "close");
}

void GameAreaJobsTest::typedSettingsFolderIsOnlyCreatedWhenConfirmed()
{
    QVERIFY(_fixture.open());
    QObject *panel = _fixture.child(QStringLiteral("settingsPanel"));
    QObject *confirm = _fixture.child(QStringLiteral("createFolderDialog"));
    const QString typed = _fixture.workPath(QStringLiteral("Typed/Path"));

    // The first round refuses, the second agrees; in both the folder must not exist before the
    // answer.
    for (const bool agree : {false, true}) {
        _fixture.call("openSettings");
        panel->setProperty("gamePath", typed);
        _fixture.call("saveSettings");
        QTRY_VERIFY(confirm->property("opened").toBool());
        QVERIFY(!QFileInfo::exists(typed));
        QMetaObject::invokeMethod(confirm, agree ? "accept" : "reject");
        QCOMPARE(QFileInfo(typed).isDir(), agree);
        // Refused, the stored path stays _gameFolder; agreed, it becomes the typed path.
        QCOMPARE(Settings::instance().gamePath(), agree ? typed : _gameFolder);
    }
    Settings::instance().setGamePath(_gameFolder);
}

void GameAreaJobsTest::folderChooserIsMadeWhenFirstAskedFor()
{
    QVERIFY(_fixture.open());
    QObject *panel = _fixture.child(QStringLiteral("settingsPanel"));
    QObject *loader = _fixture.child(QStringLiteral("folderDialogLoader"));
    QVERIFY(panel && loader);
    // The loader holds no chooser until the first browse request.
    QVERIFY(!loader->property("item").value<QObject *>());
    _fixture.call("openSettings");
    QVERIFY(QMetaObject::invokeMethod(panel, "browseGameFolderRequested"));
    // Read right after the request, so the chooser must be made synchronously; on failure the
    // loader's status is printed.
    QObject *chooser = loader->property("item").value<QObject *>();
    QVERIFY2(chooser, qPrintable(loader->property("status").toString()));
    const QString chosen = _fixture.workPath(QStringLiteral("Chosen Folder"));
    // The chosen folder goes into the panel's gamePath.
    QVERIFY(QMetaObject::invokeMethod(chooser, "folderChosen", Q_ARG(QString, chosen)));
    QCOMPARE(panel->property("gamePath").toString(), chosen);
    QVERIFY(QMetaObject::invokeMethod(chooser, "close"));
    QVERIFY(QMetaObject::invokeMethod(panel, "close"));
}

void GameAreaJobsTest::peerToPeerSwitchIsHidden()
{
    QVERIFY(_fixture.open());
    _fixture.call("openSettings");
    auto *p2p = qobject_cast<QQuickItem *>(_fixture.child(QStringLiteral("p2pSwitch")));
    QVERIFY(p2p);
    QTRY_VERIFY(_fixture.child(QStringLiteral("settingsPanel"))->property("opened").toBool());
    // The switch is built but must stay hidden once the panel is open.
    QVERIFY(!p2p->isVisible());
}

void GameAreaJobsTest::bandwidthLimitReachesTheNextJob()
{
    QVERIFY(_fixture.open());
    finishRunningJob();
    _fixture.call("openSettings");
    QObject *panel = _fixture.child(QStringLiteral("settingsPanel"));
    // "0" is shown when no limit is set.
    QCOMPARE(panel->property("bandwidthText").toString(), QStringLiteral("0"));
    panel->setProperty("bandwidthText", QStringLiteral("512"));
    _fixture.call("saveSettings");
    QCOMPARE(Settings::instance().bandwidthLimit(), 512);

    _fixture.call("startAction", QStringLiteral("repair"));
    // No reset since opening, so both the opening update and the repair are listed.
    QCOMPARE(MainWindowFixture::startCalls(), (QStringList {"update", "repair"}));
    // The library gets 512 * 1024 = 524288 bytes per second, so the setting is in KiB per second;
    // it reaches the library with the next job, here the repair.
    QCOMPARE(fake_dl_bandwidth_limit(), 512LL * 1024);
}

void GameAreaJobsTest::finishedRepairSaysSo()
{
    QVERIFY(_fixture.open());
    finishRunningJob();
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Play"));
    QCOMPARE(_fixture.footer()->property("statusText").toString(), QStringLiteral("Ready to play"));

    _fixture.call("startAction", QStringLiteral("repair"));
    finishRunningJob();
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Play"));
    // A finished repair replaces Ready to play with its own message.
    QCOMPARE(_fixture.footer()->property("statusText").toString(),
             QStringLiteral("Repair finished: every game file was checked and is whole again."));
    // The next job ends the message.
    _fixture.call("startAction", QStringLiteral("update"));
    finishRunningJob();
    QTRY_COMPARE(_fixture.footer()->property("statusText").toString(), QStringLiteral("Ready to play"));
}

void GameAreaJobsTest::languageTakesEffectOnSave()
{
    const QString before = Settings::instance().languageCode();
    QVERIFY(_fixture.open());
    finishRunningJob();
    QObject *panel = _fixture.child(QStringLiteral("settingsPanel"));
    QObject *field = _fixture.child(QStringLiteral("languageField"));
    QVERIFY(panel && field);
    // Any language other than the current one will do: de, unless it already is de.
    const QString chosen = before == QStringLiteral("de") ? QStringLiteral("fr") : QStringLiteral("de");

    // Picked, then Cancel: nothing changes.
    for (const bool save : {false, true}) {
        _fixture.call("openSettings");
        QTRY_VERIFY(panel->property("opened").toBool());
        QObject *combo = field->property("combo").value<QObject *>();
        int index = -1;
        QVERIFY(QMetaObject::invokeMethod(combo, "indexOfValue", Q_RETURN_ARG(int, index), Q_ARG(QVariant, chosen)));
        QVERIFY(index >= 0);
        field->setProperty("currentIndex", index);
        // Sets the index and sends activated as a user's pick would.
        QVERIFY(QMetaObject::invokeMethod(field, "activated", Q_ARG(int, index)));
        QCOMPARE(Settings::instance().languageCode(), before);
        if (save) {
            panel->setProperty("languageCode", chosen);
            _fixture.call("saveSettings");
        } else {
            QMetaObject::invokeMethod(panel, "close");
        }
        // On cancel this waits for the panel to close before checking; when saving the condition
        // holds at once.
        QTRY_VERIFY(!panel->property("opened").toBool() || save);
        QCOMPARE(Settings::instance().languageCode(), save ? chosen : before);
    }
    // Puts the language back, en if none was stored.
    LauncherManager::instance().setAppLanguage(before.isEmpty() ? QStringLiteral("en") : before);
}

void GameAreaJobsTest::gameCardShowsTheInstalledBuild()
{
    // Set before open; 5 GiB shows on the card as 5.0 GB.
    fake_dl_set_installed_build(412, 5LL * 1024 * 1024 * 1024);
    QVERIFY(_fixture.open());
    finishRunningJob();
    auto *text = qobject_cast<QQuickItem *>(_fixture.child(QStringLiteral("installedBuildText")));
    QVERIFY(text);
    QTRY_VERIFY(text->isVisible());
    QCOMPARE(text->property("text").toString(), QStringLiteral("Build 412 \u00b7 5.0 GB on disk"));

    // A job that ends with another build on disk shows that one.
    fake_dl_set_installed_build(413, 6LL * 1024 * 1024 * 1024);
    _fixture.call("startAction", QStringLiteral("repair"));
    finishRunningJob();
    QTRY_COMPARE(text->property("text").toString(), QStringLiteral("Build 413 \u00b7 6.0 GB on disk"));
    // init does not reset the installed build, so it is cleared here.
    fake_dl_set_installed_build(0, 0);
}

QTEST_MAIN(GameAreaJobsTest)
#include "GameAreaJobs_test.moc"
