// Measures how fast the downloader obeys its controls while a large install runs:
//   pause_ms     from dl_pause-equivalent to the last byte received or chunk written
//   stop_ms      how long dl_stop takes (it returns once every job thread has ended)
//   shutdown_ms  how long dl_shutdown takes with a job running
// Usage: orv-downloader-control-bench <scratch folder>   (ORV_DOWNLOADER_CONFIG names the server)

#include "Job.h"
#include "JobControl.h"
#include "orv_downloader.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<bool> downloading{false};

void onPhase(const char *phase)
{
    if (phase && std::strcmp(phase, "Downloading") == 0)
        downloading = true;
}

void onError(const char *message)
{
    std::fprintf(stderr, "error: %s\n", message ? message : "");
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool waitForDownloading()
{
    const auto start = Clock::now();
    while (!downloading && millisecondsSince(start) < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // well into the transfer
    return downloading;
}

// Runs a job on its own thread with a control block the benchmark can watch.
double measurePause(const std::string &folder)
{
    orv::dl::JobControl control;
    std::atomic<bool> inDownload{false};
    orv::dl::Job::Events events;
    events.phase = [&inDownload](const std::string &phase) { inDownload = inDownload || phase == "Downloading"; };
    events.error = [](const std::string &message) { std::fprintf(stderr, "error: %s\n", message.c_str()); };
    events.finished = [] {};
    std::thread thread([&] {
        orv::dl::Job job(orv::dl::Job::Kind::Update, "", folder, control, events);
        job.run();
    });
    const auto start = Clock::now();
    while (!inDownload && millisecondsSince(start) < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto paused = Clock::now();
    control.setPaused(true);
    int64_t lastBytes = control.networkBytes;
    int64_t lastDone = control.done;
    auto lastChange = paused;
    while (millisecondsSince(paused) < 500) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (control.networkBytes != lastBytes || control.done != lastDone) {
            lastBytes = control.networkBytes;
            lastDone = control.done;
            lastChange = Clock::now();
        }
    }
    control.cancel();
    thread.join();
    return std::chrono::duration<double, std::milli>(lastChange - paused).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orv-downloader-control-bench <scratch folder>\n");
        return 2;
    }
    const std::string scratch = argv[1];
    std::printf("pause_ms=%.1f\n", measurePause(scratch + "/pause"));

    dl_init();
    dl_set_phase_callback(&onPhase);
    dl_set_error_callback(&onError);
    dl_start_update("", (scratch + "/stop").c_str());
    if (!waitForDownloading())
        return 1;
    auto start = Clock::now();
    dl_stop();
    std::printf("stop_ms=%.1f\n", millisecondsSince(start));

    downloading = false;
    dl_start_update("", (scratch + "/shutdown").c_str());
    if (!waitForDownloading())
        return 1;
    start = Clock::now();
    dl_shutdown();
    std::printf("shutdown_ms=%.1f\n", millisecondsSince(start));
    return 0;
}
