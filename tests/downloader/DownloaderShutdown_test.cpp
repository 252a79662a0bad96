// dl_shutdown at every moment around a job's end, while the finished or error callback
// runs and calls dl_stop as the launcher does: it must never hang, and no callback may
// arrive once dl_shutdown has returned.

#include "ContentFixture.h"
#include "StandinProcess.h"
#include "orv_downloader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace {

std::atomic<bool> shutDown{false};
std::atomic<int> lateCallbacks{0};
std::atomic<int> outcomes{0};
std::atomic<int> callbackDelayMicroseconds{0};

void endOfJob()
{
    if (shutDown)
        ++lateCallbacks;
    // Widens the window in which dl_shutdown meets a callback that is about to call dl_stop.
    std::this_thread::sleep_for(std::chrono::microseconds(callbackDelayMicroseconds.load()));
    dl_stop();
    ++outcomes;
}

void onFinished()
{
    endOfJob();
}

void onError(const char *)
{
    endOfJob();
}

void onProgress(int64_t, int64_t, int64_t)
{
    if (shutDown)
        ++lateCallbacks;
}

void onPhase(const char *)
{
    if (shutDown)
        ++lateCallbacks;
}

void registerCallbacks()
{
    dl_set_finished_callback(&onFinished);
    dl_set_error_callback(&onError);
    dl_set_progress_callback(&onProgress);
    dl_set_phase_callback(&onPhase);
}

} // namespace

class DownloaderShutdownTest : public QObject
{
    Q_OBJECT

private slots:
    void shutdownAroundTheEndOfAJobNeverHangs()
    {
        StandinProcess standin;
        QVERIFY2(standin.start(QJsonObject{{"content_token", "token"}}), qPrintable(standin.errorString()));
        ContentFixture fixture(standin.contentRoot() + QStringLiteral("/shutdown"));
        fixture.writeConfig(standin.webUrl(QStringLiteral("/content/shutdown/")).toString());
        fixture.makeBuild(64 * 1024, 5);
        QVERIFY(fixture.publish() > 0);
        const QByteArray game = fixture.gameDir().toUtf8();

        // Installed once, so each update below only checks the release and finishes.
        dl_init();
        registerCallbacks();
        dl_start_update("token", game.constData());
        QTRY_VERIFY_WITH_TIMEOUT(outcomes > 0, 30000);
        QCOMPARE(fixture.compareTree(), QString());
        dl_shutdown();

        QElapsedTimer timer;
        timer.start();
        for (int run = 0; run < 1000; ++run) {
            shutDown = false;
            outcomes = 0;
            callbackDelayMicroseconds = (run * 37) % 400;
            dl_init();
            // Even runs end with the finished callback, odd ones with an error (no folder).
            dl_start_update("token", run % 2 == 0 ? game.constData() : "");
            registerCallbacks();
            // From at once up to after the outcome (an update of the installed build takes
            // a few milliseconds against the local server).
            std::this_thread::sleep_for(std::chrono::microseconds((run * 131) % 8000));
            auto shutdown = std::async(std::launch::async, [] {
                dl_shutdown();
                shutDown = true;
            });
            if (shutdown.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
                std::fprintf(stderr, "dl_shutdown hung in run %d\n", run);
                std::_Exit(1);  // a hung thread cannot be joined: end the test here
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            QVERIFY2(lateCallbacks == 0, qPrintable(QStringLiteral("a callback after dl_shutdown in run %1").arg(run)));
        }
        qInfo("1000 shutdowns in %lld ms", static_cast<long long>(timer.elapsed()));
        QCOMPARE(fixture.compareTree(), QString());
    }
};

QTEST_GUILESS_MAIN(DownloaderShutdownTest)
#include "DownloaderShutdown_test.moc"
