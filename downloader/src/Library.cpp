// The exported C interface: one job at a time, run on the library's own threads.

#include "../include/orv_downloader.h"

#include "Config.h"

#include "CallbackDispatcher.h"
#include "FileSystem.h"
#include "Folder.h"
#include "InterruptedJob.h"
#include "Job.h"
#include "JobControl.h"
#include "Manifest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace orv::dl {
namespace {

class Library {
public:
    void init()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        initLocked();
    }

    void shutdown()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            for (const auto &query : _queries)
                query->cancel();
            stopLocked();
            _initialised = false;
        }
        // Joined without the library lock: a finished or error callback running right now
        // calls dl_stop, which takes that lock (it then finds no job and returns).
        _dispatcher.stop();
        // A start that slipped in meanwhile (from that callback or another thread) ends too.
        std::lock_guard<std::mutex> lock(_mutex);
        stopLocked();
        _initialised = false;
        _dispatcher.setFinished(nullptr);
        _dispatcher.setError(nullptr);
        _dispatcher.setProgress(nullptr);
        _dispatcher.setPhase(nullptr);
        _dispatcher.setConnection(nullptr);
    }

    void start(Job::Kind kind, const char *token, const char *folder)
    {
        // Copied now: the caller's texts live only during this call.
        std::string tokenCopy = token ? token : "";
        // A relative folder is taken relative to the working folder at the time of the call.
        std::string folderCopy = folder && *folder ? FileSystem::absolutePath(folder) : "";
        std::lock_guard<std::mutex> lock(_mutex);
        initLocked();
        const uint64_t id = _nextJob++;
        if (_thread.joinable() && !_control->ended) {
            // Reported as its own short-lived job, so the dl_stop that the launcher calls
            // from the error callback leaves the running job alone.
            _dispatcher.post(id, CallbackDispatcher::Kind::Error,
                             "A download job is already running; stop it before starting another.");
            return;
        }
        stopLocked();
        _job = id;
        _control = std::make_shared<JobControl>();
        _control->bandwidthLimit = _bandwidthLimit;
        _dispatcher.watch(id, _control);
        std::shared_ptr<JobControl> control = _control;
        CallbackDispatcher &dispatcher = _dispatcher;
        Job::Events events;
        events.phase = [&dispatcher, control, id](const std::string &text) {
            dispatcher.post(id, CallbackDispatcher::Kind::Phase, text, control->done, control->total);
        };
        events.error = [&dispatcher, control, id](const std::string &text) {
            control->ended = true;
            dispatcher.post(id, CallbackDispatcher::Kind::Error, text);
        };
        events.finished = [&dispatcher, control, id] {
            control->ended = true;
            dispatcher.post(id, CallbackDispatcher::Kind::Finished);
        };
        _thread = std::thread([kind, tokenCopy, folderCopy, control, events] {
            Job job(kind, tokenCopy, folderCopy, *control, events);
            job.run();
        });
    }

    void stop()
    {
        // From inside a callback, dl_stop ends the job that callback belongs to: a refused
        // start's error must not stop the job that is running.
        if (_dispatcher.onOwnThread() && _dispatcher.deliveringJob() != 0) {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_dispatcher.deliveringJob() != _job)
                return;
            stopLocked();
            return;
        }
        std::lock_guard<std::mutex> lock(_mutex);
        stopLocked();
    }

    void setPaused(bool paused)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_control)
            _control->setPaused(paused);
    }

    CallbackDispatcher &dispatcher() { return _dispatcher; }

    // Runs on the caller's thread; the running job (if any) is left alone.
    bool measure(const char *token, const char *folder, Job::Needs &needs, std::string &error)
    {
        const std::string tokenCopy = token ? token : "";
        const std::string folderCopy = folder && *folder ? FileSystem::absolutePath(folder) : "";
        auto control = std::make_shared<JobControl>();
        {
            std::lock_guard<std::mutex> lock(_mutex);
            initLocked();
            control->bandwidthLimit = _bandwidthLimit;
            _queries.insert(control);
        }
        Job::Events silent{[](const std::string &) {}, [](const std::string &) {}, [] {}};
        Job job(Job::Kind::Update, tokenCopy, folderCopy, *control, silent);
        const bool ok = job.measureUpdate(needs, error);
        std::lock_guard<std::mutex> lock(_mutex);
        _queries.erase(control);
        return ok;
    }

    void setBandwidthLimit(int64_t bytesPerSecond)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _bandwidthLimit = bytesPerSecond < 0 ? -1 : bytesPerSecond;
    }

private:
    void initLocked()
    {
        if (_initialised)
            return;
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _dispatcher.start();
        _initialised = true;
    }

    void stopLocked()
    {
        if (_control)
            _control->cancel();
        if (_thread.joinable())
            _thread.join();
        if (_job)
            _dispatcher.forget(_job);
        _control.reset();
        _job = 0;
    }

    std::mutex _mutex;
    CallbackDispatcher _dispatcher;
    std::thread _thread;
    std::shared_ptr<JobControl> _control;
    std::set<std::shared_ptr<JobControl>> _queries;  // measurements running on callers' threads
    uint64_t _job = 0;
    uint64_t _nextJob = 1;
    int64_t _bandwidthLimit = -1;
    bool _initialised = false;
};

// Never destroyed: the launcher may call dl_shutdown from its own static destructors.
Library &library()
{
    static Library *instance = new Library;
    return *instance;
}

} // namespace
} // namespace orv::dl

using orv::dl::library;

extern "C" {

void dl_shutdown(void)
{
    library().shutdown();
}

void dl_init(void)
{
    library().init();
}

void dl_pause(void)
{
    library().setPaused(true);
}

void dl_resume(void)
{
    library().setPaused(false);
}

void dl_set_error_callback(dl_error_callback callback)
{
    library().dispatcher().setError(callback);
}

void dl_set_phase_callback(dl_phase_callback callback)
{
    library().dispatcher().setPhase(callback);
}

void dl_set_progress_callback(dl_progress_callback callback)
{
    library().dispatcher().setProgress(callback);
}

void dl_set_finished_callback(dl_finished_callback callback)
{
    library().dispatcher().setFinished(callback);
}

void dl_set_extra_callback(dl_extra_callback)
{
    // Accepted for the launcher's sake; this library has nothing to report through it.
}

void dl_set_connection_callback(dl_connection_callback callback)
{
    library().dispatcher().setConnection(callback);
}

void dl_start_update(const char *token, const char *folder)
{
    library().start(orv::dl::Job::Kind::Update, token, folder);
}

void dl_start_repair(const char *token, const char *folder)
{
    library().start(orv::dl::Job::Kind::Repair, token, folder);
}

void dl_stop(void)
{
    library().stop();
}

void dl_set_bandwidth_limit(int64_t bytes_per_second)
{
    library().setBandwidthLimit(bytes_per_second);
}

int dl_query_install_size(const char *token, const char *folder, int64_t *download_bytes, int64_t *disk_bytes,
                          int64_t *free_bytes, char *error, size_t error_size)
{
    orv::dl::Job::Needs needs;
    std::string message;
    const bool ok = library().measure(token, folder, needs, message);
    if (download_bytes)
        *download_bytes = ok ? int64_t(needs.downloadBytes) : -1;
    if (disk_bytes)
        *disk_bytes = ok ? int64_t(needs.diskBytes) : -1;
    if (free_bytes)
        *free_bytes = needs.freeBytes;
    if (error && error_size > 0) {
        const size_t length = std::min(message.size(), error_size - 1);
        std::memcpy(error, message.data(), length);
        error[length] = '\0';
    }
    return ok ? 1 : 0;
}

int dl_interrupted_job(const char *folder)
{
    if (!folder || !*folder)
        return 0;
    // Asking never creates the game folder (opening a Folder would).
    if (!orv::dl::FileSystem::status(folder).isDirectory)
        return 0;
    orv::dl::Folder game;
    if (!game.open(folder))
        return 0;
    std::set<std::string> paths;
    return orv::dl::InterruptedJob::read(game, orv::dl::Manifest::StateFolder, paths) ? 1 : 0;
}

int dl_installed_build(const char *folder, int64_t *build, int64_t *bytes)
{
    if (build)
        *build = 0;
    if (bytes)
        *bytes = 0;
    if (!folder || !*folder || !orv::dl::FileSystem::status(folder).isDirectory)
        return 0;
    orv::dl::Config config;
    std::string error;
    orv::dl::Folder game;
    orv::dl::Manifest installed;
    if (!orv::dl::Config::load(orv::dl::Config::defaultPath(), config, error) || !game.open(folder)
        || !orv::dl::Job::readInstalledRecord(game, config.publicKey, installed))
        return 0;
    int64_t total = 0;
    for (const orv::dl::FileEntry &file : installed.files)
        total += int64_t(file.size);
    if (build)
        *build = int64_t(installed.build);
    if (bytes)
        *bytes = total;
    return 1;
}

} // extern "C"
