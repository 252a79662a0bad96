/*
 * Checks the launcher's game code when no downloader library can be loaded: loading reports why, a
 * start fails at once with a message naming the library file, the other job calls return without
 * it, and an install measurement gives -1 with the reason. The cases share the LauncherManager and
 * WonderLoader singletons and run in declaration order, so the measurement runs after the load has
 * failed.
 */
#include "GameTestLog.h"

#include "game/LauncherManager.h"
#include "game/WonderLoader.h"
#include "services/Settings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// A launcher whose downloader library is missing (this test links none) still runs: every job
// ends at once with a message that says so, and nothing waits for ever.
class DownloaderMissingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(_workFolder.isValid());
        QVERIFY(QDir::setCurrent(_workFolder.path()));
        Quillon::Settings::instance().setGamePath(_workFolder.filePath(QStringLiteral("Orv Game")));
    }

    void jobsFailWithTheReason()
    {
        GameTestLog log;
        LauncherManager &manager = LauncherManager::instance();
        // The spy is made before loadLibrary so a signal sent during that call is caught too.
        QSignalSpy loaded(&WonderLoader::instance(), &WonderLoader::libraryLoaded);
        WonderLoader::instance().loadLibrary();
        // loadLibrary answers through libraryLoaded, waited for up to 10 s; the log line is
        // checked only after it.
        QVERIFY(loaded.wait(10000));
        QVERIFY(log.mentions(QStringLiteral("The downloader library could not be loaded:")));

        QSignalSpy failed(&manager, &LauncherManager::loadingFailed);
        manager.startLoad(false);
        // loadingFailed must come within 5 s; its first argument is the message.
        QVERIFY(failed.wait(5000));
        const QString message = failed.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("The game downloader could not be loaded"))
                     && message.contains(QStringLiteral("liborv-downloader.so")),
                 qPrintable(message));
        QVERIFY(!manager.actionInProgress());
        // The other calls answer without the library.
        manager.pauseLoad();
        manager.stopLoad();
        // Neither pause nor stop may mark the game damaged when no job ran.
        QVERIFY(!manager.gameDamaged());
    }

    void installSizeSaysWhyItIsUnknown()
    {
        QSignalSpy measured(&WonderLoader::instance(), &WonderLoader::installMeasured);
        WonderLoader::instance().measureInstall(_workFolder.path());
        QVERIFY(measured.wait(5000));
        // Argument 1 is the measured size, -1 when unknown, and argument 4 the reason.
        QCOMPARE(measured.first().at(1).toLongLong(), -1);
        QVERIFY(measured.first().at(4).toString().contains(QStringLiteral("could not be loaded")));
    }

private:
    QTemporaryDir _workFolder;
};

QTEST_MAIN(DownloaderMissingTest)
#include "DownloaderMissing_test.moc"
