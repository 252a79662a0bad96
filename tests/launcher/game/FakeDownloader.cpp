/*
 * Implements the dl_* functions with a fake that records each call by name in a shared FakeState,
 * keeps the values a test sets through the fake_dl_* functions, and answers from them. Reports a
 * test asks for go through ReportThread, which runs them in posting order on its own thread and
 * hands each to the callback registered at delivery time. All state sits behind one mutex, and
 * callbacks are fetched under it but called outside it, so a callback may call back into these
 * functions.
 */
#include "FakeDownloader.h"

#include "orv_downloader.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

// Runs the reports one after another on a thread of its own, which lives as long as the process.
class ReportThread
{
public:
    void post(std::function<void()> report)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The thread starts with the first report; until it runs, threadId() is 0.
        if (!_thread.joinable())
            _thread = std::thread([this] { run(); });
        _queue.push_back(std::move(report));
        // _posted and _delivered only grow, so flush() can wait for them to be equal without
        // tracking single reports.
        ++_posted;
        _wake.notify_all();
    }

    void flush()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        // Called from inside a report this would wait for ever, since the running report is
        // counted only after it returns.
        _done.wait(lock, [this] { return _delivered == _posted; });
    }

    uint64_t threadId() const { return _threadId.load(); }

private:
    void run()
    {
        // The id is hashed to fit an atomic 64-bit value that other threads read without the
        // mutex.
        _threadId = std::hash<std::thread::id>()(std::this_thread::get_id());
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return !_queue.empty(); });
            std::function<void()> report = std::move(_queue.front());
            _queue.pop_front();
            // The mutex is released while the report runs so that post() and flush() on other
            // threads are not held up by a slow callback.
            lock.unlock();
            report();
            lock.lock();
            // Counted after the report returns, so flush() returning means the callbacks have
            // finished, not merely started.
            ++_delivered;
            _done.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<std::function<void()>> _queue;
    // Never joined: the instance is never destroyed, so the destructor of this joinable thread,
    // which would end the program, never runs.
    std::thread _thread;
    std::atomic<uint64_t> _threadId {0};
    uint64_t _posted = 0;
    uint64_t _delivered = 0;
};

struct FakeState
{
    std::mutex mutex;
    std::string calls;
    // callsCopy, tokenCopy and folderCopy hold the texts handed out by fake_dl_calls and the
    // last-token and last-folder getters, each valid until its getter is called again.
    std::string callsCopy;
    std::string token;
    std::string folder;
    std::string tokenCopy;
    std::string folderCopy;
    // Set by a start call, cleared when dl_stop returns.
    bool running = false;
    // While true, dl_stop blocks on stopReleased.
    bool holdStop = false;
    std::condition_variable stopReleased;
    // Empty means no folder counts as interrupted.
    std::string interruptedFolder;
    int64_t installedBuild = 0;
    int64_t installedBytes = 0;
    int64_t bandwidthLimit = -1;
    int64_t installDownload = 0;
    int64_t installDisk = 0;
    // -1 until the test sets a free size.
    int64_t installFree = -1;
    std::string installError;
    int installQueries = 0;
    // The callbacks stay null until the program registers them; a report with no callback
    // registered is dropped but still counted as delivered.
    dl_finished_callback finished = nullptr;
    dl_error_callback error = nullptr;
    dl_progress_callback progress = nullptr;
    dl_phase_callback phase = nullptr;
    dl_connection_callback connection = nullptr;
};

// Never destroyed, like the real library: the program shuts the library down from its own
// static destructors, which may run after ours.
FakeState &state()
{
    static FakeState *instance = new FakeState;
    return *instance;
}

ReportThread &reporter()
{
    static ReportThread *instance = new ReportThread;
    return *instance;
}

void record(const char *call)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // Names are separated by one space with none at the start: init then pause gives "init pause".
    if (!state().calls.empty())
        state().calls += ' ';
    state().calls += call;
}

void startJob(const char *call, const char *token, const char *folder)
{
    // record takes the mutex itself, so it runs before the lock here is taken; a null token or
    // folder is stored as an empty text.
    record(call);
    std::lock_guard<std::mutex> lock(state().mutex);
    state().token = token ? token : "";
    state().folder = folder ? folder : "";
    state().running = true;
}

template<typename Callback>
Callback registered(Callback FakeState::*member)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // Returns a copy of the pointer read under the lock, so the caller invokes it after the lock
    // is released and the callback may reenter the dl_* functions.
    return state().*member;
}

// Copies a possibly null text so that it outlives the caller's buffer until delivery.
std::optional<std::string> copyText(const char *text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

}

extern "C" {

void dl_shutdown(void) { record("shutdown"); }
void dl_init(void) { record("init"); }
void dl_pause(void) { record("pause"); }
void dl_resume(void) { record("resume"); }

void dl_set_error_callback(dl_error_callback callback)
{
    record("set_error_callback");
    std::lock_guard<std::mutex> lock(state().mutex);
    state().error = callback;
}

void dl_set_phase_callback(dl_phase_callback callback)
{
    record("set_phase_callback");
    std::lock_guard<std::mutex> lock(state().mutex);
    state().phase = callback;
}

void dl_set_progress_callback(dl_progress_callback callback)
{
    record("set_progress_callback");
    std::lock_guard<std::mutex> lock(state().mutex);
    state().progress = callback;
}

void dl_set_finished_callback(dl_finished_callback callback)
{
    record("set_finished_callback");
    std::lock_guard<std::mutex> lock(state().mutex);
    state().finished = callback;
}

// The extra callback is recorded but not kept, so it is never called.
void dl_set_extra_callback(dl_extra_callback /*callback*/) { record("set_extra_callback"); }

void dl_set_connection_callback(dl_connection_callback callback)
{
    record("set_connection_callback");
    std::lock_guard<std::mutex> lock(state().mutex);
    state().connection = callback;
}

void dl_start_update(const char *token, const char *folder) { startJob("start_update", token, folder); }
void dl_start_repair(const char *token, const char *folder) { startJob("start_repair", token, folder); }

void dl_stop(void)
{
    // Recorded before waiting, so a test sees stop in the calls while dl_stop is still held.
    record("stop");
    std::unique_lock<std::mutex> lock(state().mutex);
    // The predicate is checked first, so with no hold dl_stop returns at once.
    state().stopReleased.wait(lock, [] { return !state().holdStop; });
    state().running = false;
}

void fake_dl_hold_stop(int hold)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().holdStop = hold != 0;
    state().stopReleased.notify_all();
}

int dl_interrupted_job(const char *folder)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // A null folder never matches, and an empty stored folder matches nothing.
    return folder && !state().interruptedFolder.empty() && state().interruptedFolder == folder ? 1 : 0;
}

int dl_installed_build(const char *folder, int64_t *build, int64_t *bytes)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // Only a non-empty folder with a build above 0 counts; otherwise both outputs are 0 and the
    // result is 0. Null output pointers are skipped.
    const bool known = folder && *folder && state().installedBuild > 0;
    if (build)
        *build = known ? state().installedBuild : 0;
    if (bytes)
        *bytes = known ? state().installedBytes : 0;
    return known ? 1 : 0;
}

void fake_dl_set_installed_build(int64_t build, int64_t bytes)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().installedBuild = build;
    state().installedBytes = bytes;
}

void dl_set_bandwidth_limit(int64_t bytesPerSecond)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // Not added to the call list; fake_dl_bandwidth_limit reads it back.
    state().bandwidthLimit = bytesPerSecond;
}

int dl_query_install_size(const char * /*token*/, const char * /*folder*/, int64_t *download_bytes,
                          int64_t *disk_bytes, int64_t *free_bytes, char *error, size_t error_size)
{
    record("query_install_size");
    std::lock_guard<std::mutex> lock(state().mutex);
    ++state().installQueries;
    // Any set error text makes the query fail: both sizes become -1 while free_bytes still gets
    // the set free size.
    const bool ok = state().installError.empty();
    if (download_bytes)
        *download_bytes = ok ? state().installDownload : -1;
    if (disk_bytes)
        *disk_bytes = ok ? state().installDisk : -1;
    if (free_bytes)
        *free_bytes = state().installFree;
    // snprintf cuts the text to error_size - 1 characters and terminates it; on success an empty
    // text is written. With error_size 8, "Cannot reach the content server." becomes "Cannot "
    // with its trailing space.
    if (error && error_size > 0)
        std::snprintf(error, error_size, "%s", state().installError.c_str());
    return ok ? 1 : 0;
}

void fake_dl_set_install_size(int64_t downloadBytes, int64_t diskBytes, int64_t freeBytes, const char *error)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().installDownload = downloadBytes;
    state().installDisk = diskBytes;
    state().installFree = freeBytes;
    // A null error is stored as empty, which dl_query_install_size treats as success.
    state().installError = error ? error : "";
}

int fake_dl_install_size_queries(void)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().installQueries;
}

int64_t fake_dl_bandwidth_limit(void)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().bandwidthLimit;
}

void fake_dl_set_interrupted(const char *folder)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().interruptedFolder = folder ? folder : "";
}

void fake_dl_reset(void)
{
    // Reports already posted are delivered first, so dl_* calls their callbacks make are cleared
    // too instead of showing up after the reset. Only the call list is cleared; the other set
    // values stay.
    fake_dl_flush();
    std::lock_guard<std::mutex> lock(state().mutex);
    state().calls.clear();
}

const char *fake_dl_calls(void)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().callsCopy = state().calls;
    return state().callsCopy.c_str();
}

const char *fake_dl_last_token(void)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().tokenCopy = state().token;
    return state().tokenCopy.c_str();
}

const char *fake_dl_last_folder(void)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().folderCopy = state().folder;
    return state().folderCopy.c_str();
}

int fake_dl_job_running(void)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().running ? 1 : 0;
}

uint64_t fake_dl_callback_thread(void) { return reporter().threadId(); }

void fake_dl_report_progress(int64_t done, int64_t total, int64_t bytesPerSecond)
{
    // Values are captured by copy; the callback is looked up when the report runs, not when it is
    // posted.
    reporter().post([=] {
        if (auto callback = registered(&FakeState::progress))
            callback(done, total, bytesPerSecond);
    });
}

void fake_dl_report_phase(const char *phase)
{
    // A null phase stays null for the callback instead of becoming an empty text.
    reporter().post([text = copyText(phase)] {
        if (auto callback = registered(&FakeState::phase))
            callback(text ? text->c_str() : nullptr);
    });
}

void fake_dl_report_finished(void)
{
    reporter().post([] {
        if (auto callback = registered(&FakeState::finished))
            callback();
    });
}

void fake_dl_report_error(const char *message)
{
    reporter().post([text = copyText(message)] {
        if (auto callback = registered(&FakeState::error))
            callback(text ? text->c_str() : nullptr);
    });
}

void fake_dl_report_connection(int lost, int attempt, int maxAttempts)
{
    reporter().post([=] {
        if (auto callback = registered(&FakeState::connection))
            callback(lost, attempt, maxAttempts);
    });
}

void fake_dl_flush(void) { reporter().flush(); }

}
