/*
 * Runs one thread that turns queued job events into calls to the launcher's C callbacks, with
 * sampled progress and connection reports for the single watched job in between. All shared state
 * sits under _mutex. Each delivery copies the callback pointer, sets _delivering, unlocks for the
 * call and then relocks, so a callback may call setters, post, forget or stop. After every relock
 * the loop checks _stopping and the generation again, because the callback may have stopped or
 * restarted the dispatcher. Events posted before start wait in the queue until the thread runs.
 */
#include "CallbackDispatcher.h"

namespace orv::dl {

namespace {
constexpr auto progressInterval = std::chrono::milliseconds(250);
}

void CallbackDispatcher::start()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // A second start while a thread is running does nothing.
    if (_thread.joinable())
        return;
    _stopping = false;
    // The new generation lets a thread detached by an earlier stop see that it is no longer
    // current and exit, even though _stopping is reset here.
    const uint64_t generation = ++_generation;
    _thread = std::thread([this, generation] { run(generation); });
    _threadId = _thread.get_id();
}

void CallbackDispatcher::stop()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        // Undelivered events are dropped, so nothing posted before stop reaches the launcher after
        // it.
        _queue.clear();
        _pendingPhase.reset();
        _watched.reset();
        _watchedJob = 0;
        _wake.notify_all();
    }
    if (!_thread.joinable())
        return;
    // A callback that calls stop is running on this very thread, and joining it would wait on
    // itself. Once detached, it leaves its loop on return because _stopping is set.
    if (onOwnThread())
        _thread.detach();  // shut down from inside a callback: the thread ends when it returns
    else
        _thread.join();
    _thread = std::thread();
}

bool CallbackDispatcher::onOwnThread() const
{
    // Compares against the id of the thread that the last start launched.
    return std::this_thread::get_id() == _threadId;
}

template <typename Callback>
void CallbackDispatcher::setCallback(Callback &slot, Callback callback)
{
    std::lock_guard<std::mutex> lock(_mutex);
    slot = callback;
    _wake.notify_all();  // an event may be waiting for exactly this callback
}

void CallbackDispatcher::setFinished(dl_finished_callback callback)
{
    setCallback(_finished, callback);
}

void CallbackDispatcher::setError(dl_error_callback callback)
{
    setCallback(_error, callback);
}

void CallbackDispatcher::setProgress(dl_progress_callback callback)
{
    setCallback(_progress, callback);
}

void CallbackDispatcher::setPhase(dl_phase_callback callback)
{
    setCallback(_phase, callback);
}

void CallbackDispatcher::setConnection(dl_connection_callback callback)
{
    setCallback(_connection, callback);
}

void CallbackDispatcher::post(uint64_t job, Kind kind, const std::string &text, int64_t done, int64_t total)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Events keep their post order. A missing callback can hold them back in run, but they are
    // never reordered.
    _queue.push_back({job, kind, text, done, total});
    _wake.notify_all();
}

void CallbackDispatcher::watch(uint64_t job, std::shared_ptr<JobControl> control)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _watchedJob = job;
    _watched = std::move(control);
    // -1 matches no real figure, so the first sample with a known total is always reported.
    _lastDone = _lastTotal = -1;
    _lastNetworkBytes = 0;
    _lastConnectionState = 0;
    _speed = 0;
    // Speed is measured afresh from this moment, with zero bytes as its base.
    _lastSample = std::chrono::steady_clock::now();
    _wake.notify_all();
}

void CallbackDispatcher::forget(uint64_t job)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // erase returns the following element, so removal continues without skipping any.
    for (auto it = _queue.begin(); it != _queue.end();)
        it = it->job == job ? _queue.erase(it) : it + 1;
    if (_pendingPhase && _pendingPhase->job == job)
        _pendingPhase.reset();
    if (_watchedJob == job) {
        _watched.reset();
        _watchedJob = 0;
    }
}

void CallbackDispatcher::emitConnection(std::unique_lock<std::mutex> &lock, int state)
{
    // Only changes are reported. While no connection callback is set, the state is not recorded,
    // so the first change after registration still gets through.
    if (state == _lastConnectionState || !_connection)
        return;
    _lastConnectionState = state;
    const dl_connection_callback callback = _connection;
    const int maxRetries = _watched ? _watched->maxRetries : 0;
    _delivering = _watchedJob;
    lock.unlock();
    // State 0 reports (0, 0), state 1 (a stall) reports (1, 0), and state 3 reports (1, 2): the
    // retry count is the state minus one.
    callback(state > 0 ? 1 : 0, state > 1 ? state - 1 : 0, maxRetries);
    lock.lock();
    _delivering = 0;
}

void CallbackDispatcher::emitProgress(std::unique_lock<std::mutex> &lock, bool force)
{
    if (!_watched || !_progress)
        return;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - _lastSample).count();
    // Unforced samples come at most every 0.2 s; the 250 ms waits in run set the usual pace.
    if (!force && seconds < 0.2)
        return;
    const int64_t network = _watched->networkBytes.load();
    // A window under 50 ms is too short for a rate, so the speed and its baseline are kept.
    // Example: 2 MB in 0.25 s is 8 MB/s; with a previous 4 MB/s the shown speed becomes 6 MB/s.
    if (seconds > 0.05) {
        const double instant = double(network - _lastNetworkBytes) / seconds;
        _speed = _speed == 0 ? instant : 0.5 * _speed + 0.5 * instant;  // smooth the display
        _lastNetworkBytes = network;
        _lastSample = now;
    }
    const int64_t done = _watched->done.load();
    const int64_t total = _watched->total.load();
    // No figures before a phase knows its total (a display would divide by zero).
    if (total <= 0 || (!force && done == _lastDone && total == _lastTotal && _speed == 0))
        return;
    // Unchanged figures are sent again only while a nonzero speed is shown.
    _lastDone = done;
    _lastTotal = total;
    const dl_progress_callback callback = _progress;
    const uint64_t job = _watchedJob;
    const auto speed = int64_t(_speed);
    _delivering = job;
    lock.unlock();
    callback(done, total, speed);
    lock.lock();
    _delivering = 0;
}

void CallbackDispatcher::run(uint64_t generation)
{
    std::unique_lock<std::mutex> lock(_mutex);
    // Ends when stop is called or a newer start has taken over with a higher generation.
    while (!_stopping && generation == _generation) {
        if (_watched)
            emitConnection(lock, _watched->connectionState.load());
        // The connection callback ran unlocked, so stop and restart are checked again before
        // progress.
        if (_stopping || generation != _generation)
            break;
        emitProgress(lock, false);
        if (_stopping || generation != _generation)
            break;
        // A phase parked for lack of a callback goes out as soon as the phase callback is set,
        // ahead of anything queued.
        if (_pendingPhase && _phase) {
            const Event event = *_pendingPhase;
            _pendingPhase.reset();
            const dl_phase_callback callback = _phase;
            _delivering = event.job;
            lock.unlock();
            callback(event.text.c_str());
            lock.lock();
            _delivering = 0;
            continue;
        }
        if (!_queue.empty()) {
            Event event = _queue.front();
            // A phase with no callback leaves the queue and is parked. A later one replaces it, so
            // only the latest phase waits.
            if (event.kind == Kind::Phase && !_phase) {
                _pendingPhase = std::make_unique<Event>(event);
                _queue.pop_front();
                continue;
            }
            // An error or finished event stays at the front and blocks the queue until its
            // callback is set. It is retried every 250 ms or when a setter notifies.
            if ((event.kind == Kind::Error && !_error) || (event.kind == Kind::Finished && !_finished)) {
                _wake.wait_for(lock, progressInterval);
                continue;
            }
            _queue.pop_front();
            // An outcome makes a parked phase pointless.
            if (event.kind != Kind::Phase)
                _pendingPhase.reset();
            if (event.job == _watchedJob)
                emitConnection(lock, 0);  // a phase or an outcome ends a lost connection's report
            if (event.kind != Kind::Phase && event.job == _watchedJob) {
                emitProgress(lock, true);  // the last figures before the outcome
                // Watching ends with the outcome, so no progress sample follows it.
                _watched.reset();
                _watchedJob = 0;
            }
            _delivering = event.job;
            if (event.kind == Kind::Phase) {
                _pendingPhase.reset();
                // The figures a phase carries go out first, and only when done differs from the
                // last reported value, so a phase shorter than one sample still shows where the
                // previous one ended.
                if (event.total > 0 && event.job == _watchedJob && _progress && event.done != _lastDone) {
                    const dl_progress_callback progress = _progress;
                    const auto speed = int64_t(_speed);
                    lock.unlock();
                    progress(event.done, event.total, speed);
                    lock.lock();
                }
                const dl_phase_callback callback = _phase;
                lock.unlock();
                callback(event.text.c_str());
            } else if (event.kind == Kind::Error) {
                const dl_error_callback callback = _error;
                lock.unlock();
                callback(event.text.c_str());
            } else {
                const dl_finished_callback callback = _finished;
                lock.unlock();
                callback();
            }
            lock.lock();
            _delivering = 0;
            continue;
        }
        // Sleep until the next progress sample is due (or an event arrives).
        const auto now = std::chrono::steady_clock::now();
        const auto due = _lastSample + progressInterval;
        // While progress is watched, sleeps until the next sample is due (last sample 100 ms ago
        // means a 150 ms wait); otherwise sleeps 250 ms, or less if notified.
        _wake.wait_until(lock, _watched && _progress && due > now ? due : now + progressInterval);
    }
}

} // namespace orv::dl
