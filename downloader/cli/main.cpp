// orv-download: runs one job of the downloader library from the command line and exits
// with its outcome (0 finished, 1 error). Studios use it to try a published build against
// their server; the tests kill it at random points and the benchmark times it.
//   orv-download [--stats] update|repair <game folder> [token]
// The configuration is the downloader.json beside this program or ORV_DOWNLOADER_CONFIG.
// --stats prints the peak memory use as "peak_rss_kib=<n>" at the end.

#include "orv_downloader.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/resource.h>

namespace {

std::mutex mutex;
std::condition_variable ended;
int outcome = -1;

const auto started = std::chrono::steady_clock::now();

double secondsSinceStart()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void finish(int result)
{
    std::lock_guard<std::mutex> lock(mutex);
    outcome = result;
    ended.notify_all();
}

void onFinished()
{
    dl_stop();
    std::printf("finished (at %.3f s)\n", secondsSinceStart());
    std::fflush(stdout);
    finish(0);
}

void onPhase(const char *phase)
{
    std::printf("phase: %s (at %.3f s)\n", phase ? phase : "", secondsSinceStart());
    std::fflush(stdout);
}

void onError(const char *message)
{
    dl_stop();
    std::printf("error: %s\n", message ? message : "");
    std::fflush(stdout);
    finish(1);
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    const bool stats = argc > 1 && std::strcmp(argv[1], "--stats") == 0;
    if (stats)
        ++first;
    const int count = argc - first;
    if (count < 2 || count > 3
        || (std::strcmp(argv[first], "update") != 0 && std::strcmp(argv[first], "repair") != 0)) {
        std::fprintf(stderr, "usage: orv-download [--stats] update|repair <game folder> [token]\n");
        return 2;
    }
    const char *token = count == 3 ? argv[first + 2] : "";
    dl_init();
    if (std::strcmp(argv[first], "repair") == 0)
        dl_start_repair(token, argv[first + 1]);
    else
        dl_start_update(token, argv[first + 1]);
    dl_set_finished_callback(&onFinished);
    dl_set_error_callback(&onError);
    dl_set_phase_callback(&onPhase);
    std::unique_lock<std::mutex> lock(mutex);
    ended.wait(lock, [] { return outcome >= 0; });
    lock.unlock();
    dl_shutdown();
    if (stats) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_rss_kib=%ld\n", usage.ru_maxrss);
    }
    return outcome;
}
