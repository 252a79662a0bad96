#include "FakeDownloader.h"
#include "MainWindowFixture.h"

#include "game/LauncherManager.h"
#include "services/Settings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using Quillon::Settings;

// The start after the player paused an install and quit: the window shows the paused job
// with its real progress and resumes it, counting on from there.
class GameAreaResumeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pausedInstallIsOfferedForResume();
    void cleanupTestCase();

private:
    MainWindowFixture _fixture;
};

void GameAreaResumeTest::initTestCase()
{
    QVERIFY(_fixture.setUp());
    const QString gameFolder = _fixture.workPath(QStringLiteral("Orv Game"));
    QVERIFY(QDir().mkpath(gameFolder));
    Settings &settings = Settings::instance();
    settings.setGamePath(gameFolder);
    settings.setGameInstalled(false);
    // As the last run left it when the player chose "Pause and quit".
    settings.setUnfinishedJob({
        {QStringLiteral("kind"), QStringLiteral("install")},
        {QStringLiteral("folder"), gameFolder},
        {QStringLiteral("paused"), true},
        {QStringLiteral("phase"), QStringLiteral("Downloading")},
        {QStringLiteral("done"), 40LL * 1024 * 1024},
        {QStringLiteral("total"), 100LL * 1024 * 1024},
    });
    fake_dl_reset();
}

void GameAreaResumeTest::pausedInstallIsOfferedForResume()
{
    QVERIFY(_fixture.open());
    QVERIFY(MainWindowFixture::startCalls().isEmpty());
    QVERIFY(_fixture.footer()->property("jobShown").toBool());
    QCOMPARE(_fixture.footer()->property("progress").toInt(), 40);
    QCOMPARE(_fixture.footer()->property("totalSize").toLongLong(), 100LL * 1024 * 1024);
    QCOMPARE(_fixture.buttonText(), QStringLiteral("Resume"));

    _fixture.clickActionButton();
    QCOMPARE(MainWindowFixture::startCalls(), QStringList {"update"});
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Installing\u2026"));
    // Until the library reports, the figures of the earlier run stay.
    QCOMPARE(_fixture.footer()->property("progress").toInt(), 40);
    fake_dl_report_phase("Downloading");
    fake_dl_report_progress(45, 100, 10);
    QTRY_COMPARE(_fixture.footer()->property("progress").toInt(), 45);

    // Paused again, the button says what it does, not "Installing…".
    QMetaObject::invokeMethod(_fixture.footer(), "pauseRequested");
    QVERIFY(QString::fromUtf8(fake_dl_calls()).contains(QStringLiteral("pause")));
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Resume"));
    fake_dl_reset();
    _fixture.clickActionButton();
    QCOMPARE(QString::fromUtf8(fake_dl_calls()), QStringLiteral("resume"));
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Installing\u2026"));

    QSignalSpy finished(&LauncherManager::instance(), &LauncherManager::loadingFinished);
    fake_dl_report_finished();
    QVERIFY(finished.wait());
    QTRY_COMPARE(_fixture.buttonText(), QStringLiteral("Play"));
    QVERIFY(Settings::instance().unfinishedJob().isEmpty());
}

void GameAreaResumeTest::cleanupTestCase()
{
    _fixture.close();
}

QTEST_MAIN(GameAreaResumeTest)
#include "GameAreaResume_test.moc"
