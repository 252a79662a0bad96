// Kill-and-resume: the job's process is killed (SIGKILL) at random points again and again;
// every run that reports "finished" must leave exactly the published tree, and the
// interrupted ones must lead, by resuming, to the same tree.

#include "ContentFixture.h"
#include "StandinProcess.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

class DownloaderCrashTest : public QObject
{
    Q_OBJECT

private:
    StandinProcess _standin;

    static QString runner()
    {
        return qEnvironmentVariable("ORV_DOWNLOAD_PROGRAM");
    }

    // Runs the runner; kills it after killAfterMs unless it ends first. True when it
    // ended by itself with "finished".
    static bool runOnce(const QString &mode, const QString &game, int killAfterMs, bool *killed)
    {
        QProcess process;
        process.start(runner(), {mode, game});
        if (!process.waitForStarted(5000))
            return false;
        *killed = !process.waitForFinished(killAfterMs);
        if (*killed) {
            process.kill();
            process.waitForFinished(5000);
            return false;
        }
        const bool finished = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!finished)
            qWarning("orv-download: %s", process.readAllStandardOutput().constData());
        return finished;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(_standin.start(), qPrintable(_standin.errorString()));
    }

    void killedJobsResumeToTheExactTree_data()
    {
        QTest::addColumn<bool>("withUpdate");
        QTest::newRow("fresh install") << false;
        QTest::newRow("update over an installed build") << true;
    }

    void killedJobsResumeToTheExactTree()
    {
        QFETCH(bool, withUpdate);
        const QString folder = withUpdate ? QStringLiteral("update") : QStringLiteral("install");
        ContentFixture fixture(_standin.contentRoot() + '/' + folder);
        // About two seconds of transfer at the limit, so kills land in every phase.
        fixture.writeConfig(_standin.webUrl(QStringLiteral("/content/") + folder + '/').toString(),
                            QJsonObject{{"bandwidth_limit", 3 * 1024 * 1024}});
        fixture.makeBuild(6 * 1024 * 1024, withUpdate ? 7 : 8);
        QVERIFY(fixture.publish() > 0);
        if (withUpdate) {
            bool killed = false;
            QVERIFY(runOnce(QStringLiteral("update"), fixture.gameDir(), 30000, &killed));
            // A new build that changes most of the big file and adds another one.
            ContentFixture::writeData(fixture.buildDir() + QStringLiteral("/data/big.pak"), 3 * 1024 * 1024, 99);
            ContentFixture::writeData(fixture.buildDir() + QStringLiteral("/data/new.pak"), 2 * 1024 * 1024, 98);
            QVERIFY(fixture.publish() > 0);
        }

        QRandomGenerator random(withUpdate ? 1234 : 4321);
        int kills = 0;
        bool finished = false;
        for (int round = 0; round < 12 && !finished; ++round) {
            bool killed = false;
            finished = runOnce(QStringLiteral("update"), fixture.gameDir(), int(random.bounded(50, 700)), &killed);
            kills += killed ? 1 : 0;
            if (finished)
                QCOMPARE(fixture.compareTree(), QString());
        }
        if (!finished) {
            bool killed = false;
            QVERIFY(runOnce(QStringLiteral("update"), fixture.gameDir(), 30000, &killed));
        }
        QVERIFY(kills > 0);
        QCOMPARE(fixture.compareTree(), QString());
        // A repair of the result finds nothing to fetch and changes nothing.
        bool killed = false;
        QVERIFY(runOnce(QStringLiteral("repair"), fixture.gameDir(), 30000, &killed));
        QCOMPARE(fixture.compareTree(), QString());
    }
};

QTEST_GUILESS_MAIN(DownloaderCrashTest)
#include "DownloaderCrash_test.moc"
