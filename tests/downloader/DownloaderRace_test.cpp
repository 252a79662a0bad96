// A local attacker swaps the game's data folder for a symbolic link to an outside folder and
// back (renameat2 with RENAME_EXCHANGE, as fast as it can) while installs, updates and repairs
// run: whatever each job ends with, no file outside the game folder is created, changed or
// deleted.

#include "ContentFixture.h"
#include "DownloaderEvents.h"
#include "StandinProcess.h"
#include "TreeFingerprint.h"
#include "orv_downloader.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <thread>

namespace {

// Copies each regular, hidden and system file under from to the same relative path under to,
// creating parent folders first. It returns false at the first mkpath or copy that fails. Empty
// folders are not copied, because only files are listed. QFile::copy does not overwrite, so the
// target must not already hold the file.
bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

class DownloaderRaceTest : public QObject
{
    Q_OBJECT

private slots:
    void swappingTheDataFolderNeverReachesOutside()
    {
        StandinProcess standin;
        QVERIFY2(standin.start(QJsonObject{{"content_token", "token"}}), qPrintable(standin.errorString()));
        ContentFixture fixture(standin.contentRoot() + QStringLiteral("/race"));
        fixture.writeConfig(standin.webUrl(QStringLiteral("/content/race/")).toString());
        fixture.makeBuild(512 * 1024, 7);
        QVERIFY(fixture.publish() > 0);
        dl_init();

        QSignalSpy finished(&DownloaderEvents::instance(), &DownloaderEvents::finished);
        QSignalSpy failed(&DownloaderEvents::instance(), &DownloaderEvents::failed);
        const QString game = fixture.gameDir();
        const QByteArray gamePath = game.toUtf8();
        // Clears both spies, so a signal from an earlier job is not counted, starts an update or
        // repair, then polls in 5 ms steps for up to 30 s. It returns 1 if finished arrived, 0 if
        // failed arrived, and -1 if neither arrived in time.
        const auto runJob = [&](bool repair) {
            finished.clear();
            failed.clear();
            if (repair)
                dl_start_repair("token", gamePath.constData());
            else
                dl_start_update("token", gamePath.constData());
            DownloaderEvents::registerCallbacks();
            QElapsedTimer timer;
            timer.start();
            while (finished.isEmpty() && failed.isEmpty() && timer.elapsed() < 30000)
                QTest::qWait(5);
            return !finished.isEmpty() ? 1 : !failed.isEmpty() ? 0 : -1;
        };

        // An installed copy to start the updates and repairs from.
        QCOMPARE(runJob(false), 1);
        QCOMPARE(fixture.compareTree(), QString());
        const QString installed = fixture.workPath(QStringLiteral("installed"));
        // A snapshot of the installed game, used to rebuild the folder for each update or repair
        // attempt.
        QVERIFY(copyTree(game, installed));

        // The outside folder holds files of the same names as the game's data folder.
        const QString outside = fixture.workPath(QStringLiteral("outside"));
        for (const char *name : {"big.pak", "text.dat", "keep.txt"})
            ContentFixture::writeData(outside + '/' + QLatin1String(name), 3000, 99);
        // Taken once, before any attempt. Every attempt must leave the outside folder with exactly
        // this fingerprint.
        const QMap<QString, QByteArray> before = treeFingerprint(outside);
        // encodeName gives the local 8-bit form of the paths that renameat2 takes.
        const QByteArray data = QFile::encodeName(game + QStringLiteral("/data"));
        const QByteArray decoy = QFile::encodeName(game + QStringLiteral("/decoy"));

        int outcomes[3] = {0, 0, 0};  // failed, finished, timed out
        int swapped = 0;
        // kind cycles 0, 1, 2, so each of the three job kinds runs 70 times.
        for (int attempt = 0; attempt < 210; ++attempt) {
            QVERIFY(QDir(game).removeRecursively());  // removes links, never what they point at
            const int kind = attempt % 3;  // fresh install, update with a missing file, repair
            if (kind != 0) {
                QVERIFY(copyTree(installed, game));
                QVERIFY(QFile::remove(game + QStringLiteral("/data/text.dat")));
                if (kind == 2)
                    ContentFixture::flipBytes(game + QStringLiteral("/data/big.pak"), 1000, 64);
            }
            QVERIFY(QDir().mkpath(game));
            // decoy is a link to the outside folder. Exchanging the names data and decoy means
            // that at any moment data may be that link. The exchange only succeeds while both
            // names exist, so on a fresh install the swaps begin once the job has created data.
            QVERIFY(QFile::link(outside, game + QStringLiteral("/decoy")));

            std::atomic<bool> swapping{true};
            std::atomic<int> swaps{0};
            std::thread swapper([&] {
                while (swapping) {
                    // RENAME_EXCHANGE swaps both names in one step. Failed calls are simply
                    // retried until swapping is cleared.
                    if (::renameat2(AT_FDCWD, data.constData(), AT_FDCWD, decoy.constData(), RENAME_EXCHANGE) == 0)
                        ++swaps;
                }
            });
            // Repair only for kind 2 (the damaged big.pak). Kinds 0 and 1 run an update.
            const int outcome = runJob(kind == 2);
            swapping = false;
            // The swapper is stopped and joined before the outside folder is fingerprinted, so no
            // swap happens during the check.
            swapper.join();
            dl_stop();
            // A timeout (-1) is counted in slot 2, and 0 or 1 in their own slots.
            outcomes[outcome < 0 ? 2 : outcome] += 1;
            // Counts attempts in which at least one exchange succeeded, not the number of
            // exchanges.
            swapped += swaps > 0;

            const QMap<QString, QByteArray> after = treeFingerprint(outside);
            if (after != before) {
                QStringList changed;
                // Keys from both maps, so a file only added or only removed shows up too. Names
                // already listed are skipped.
                for (const QString &name : before.keys() + after.keys()) {
                    if (before.value(name) != after.value(name) && !changed.contains(name))
                        changed << name;
                }
                QFAIL(qPrintable(QStringLiteral("attempt %1 (kind %2) changed outside: %3")
                                     .arg(attempt)
                                     .arg(kind)
                                     .arg(changed.join(QStringLiteral(", ")))));
            }
        }
        qInfo("210 attempts: %d finished, %d refused or failed, %d timed out; the swapper swapped in %d", outcomes[1],
              outcomes[0], outcomes[2], swapped);
        // No attempt may reach the 30 s limit, whatever else it ended with.
        QCOMPARE(outcomes[2], 0);
        // At least 200 of the 210 attempts must have seen a swap, so the race really took place
        // during the jobs.
        QVERIFY(swapped >= 200);

        // Without the attacker the folder is whole again.
        QVERIFY(QDir(game).removeRecursively());
        // A fresh install with no swapper must finish and match the build exactly.
        QCOMPARE(runJob(false), 1);
        QCOMPARE(fixture.compareTree(), QString());
        dl_shutdown();
    }
};

QTEST_GUILESS_MAIN(DownloaderRaceTest)
#include "DownloaderRace_test.moc"
