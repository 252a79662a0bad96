#pragma once
// The library's callback thread. Jobs post their events here and never wait for the
// launcher; the launcher's callbacks run on this one thread, in order, and may call
// back into the library (dl_stop in particular). Progress is sampled from the running
// job at most four times a second.
//
// The launcher registers its callbacks right after each start call returns, so a job
// may report before they are set: a phase is kept until its callback arrives, and the
// finished or error event waits for its callback rather than being lost.

#include "../include/orv_downloader.h"
#include "JobControl.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace orv::dl {

class CallbackDispatcher {
public:
    enum class Kind { Phase, Error, Finished };

    void start();
    void stop();
    bool onOwnThread() const;
    // The job whose event is being delivered right now (on the callback thread).
    uint64_t deliveringJob() const { return _delivering; }

    void setFinished(dl_finished_callback callback);
    void setError(dl_error_callback callback);
    void setProgress(dl_progress_callback callback);
    void setPhase(dl_phase_callback callback);
    void setConnection(dl_connection_callback callback);

    // A phase event carries the progress figures at the moment the previous phase ended,
    // reported just before the phase, so even a phase shorter than one sample shows them.
    void post(uint64_t job, Kind kind, const std::string &text = std::string(), int64_t done = -1,
              int64_t total = -1);
    void watch(uint64_t job, std::shared_ptr<JobControl> control);
    // Drops everything still queued for job; nothing of it is delivered afterwards.
    void forget(uint64_t job);

private:
    struct Event {
        uint64_t job;
        Kind kind;
        std::string text;
        int64_t done;
        int64_t total;
    };

    void run(uint64_t generation);
    template <typename Callback>
    void setCallback(Callback &slot, Callback callback);
    void emitProgress(std::unique_lock<std::mutex> &lock, bool force);
    void emitConnection(std::unique_lock<std::mutex> &lock, int state);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::thread _thread;
    std::thread::id _threadId;
    bool _stopping = false;
    uint64_t _generation = 0;  // a thread left running by a stop from a callback ends on its own
    std::deque<Event> _queue;
    std::unique_ptr<Event> _pendingPhase;

    dl_finished_callback _finished = nullptr;
    dl_error_callback _error = nullptr;
    dl_progress_callback _progress = nullptr;
    dl_phase_callback _phase = nullptr;
    dl_connection_callback _connection = nullptr;

    uint64_t _watchedJob = 0;
    std::shared_ptr<JobControl> _watched;
    int64_t _lastDone = -1;
    int64_t _lastTotal = -1;
    int64_t _lastNetworkBytes = 0;
    int _lastConnectionState = 0;  // as last reported
    double _speed = 0;
    std::chrono::steady_clock::time_point _lastSample;
    std::atomic<uint64_t> _delivering{0};
};

} // namespace orv::dl
