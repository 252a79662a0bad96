// orv-dl-run: runs one downloader job through the C interface and exits with its outcome
// (0 finished, 1 error). The kill-and-resume test starts and kills it at random points.
//   orv-dl-run update|repair <game folder>

#include "orv_downloader.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

std::mutex mutex;
std::condition_variable ended;
int outcome = -1;

void finish(int result)
{
    std::lock_guard<std::mutex> lock(mutex);
    outcome = result;
    ended.notify_all();
}

void onFinished()
{
    dl_stop();
    std::printf("finished\n");
    std::fflush(stdout);
    finish(0);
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
    if (argc != 3 || (std::strcmp(argv[1], "update") != 0 && std::strcmp(argv[1], "repair") != 0)) {
        std::fprintf(stderr, "usage: orv-dl-run update|repair <game folder>\n");
        return 2;
    }
    dl_init();
    if (std::strcmp(argv[1], "repair") == 0)
        dl_start_repair("", argv[2]);
    else
        dl_start_update("", argv[2]);
    dl_set_finished_callback(&onFinished);
    dl_set_error_callback(&onError);
    std::unique_lock<std::mutex> lock(mutex);
    ended.wait(lock, [] { return outcome >= 0; });
    lock.unlock();
    dl_shutdown();
    return outcome;
}
