#pragma once
// What the library's entry points and the callback thread share with a running job:
// stop and pause requests and the progress counters.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace orv::dl {

class JobControl {
public:
    std::atomic<int64_t> done{0};
    std::atomic<int64_t> total{0};
    std::atomic<int64_t> networkBytes{0};  // every useful byte received, for the speed
    std::atomic<bool> ended{false};        // the job has reported its outcome
    int64_t bandwidthLimit = -1;           // set by the program before the start; -1 = configured
    // 0 while the content server's data flows; n > 0 while nothing comes from it: n - 1
    // requests failed in a row and wait for their retry (1 = none failed yet, the transfer stalls).
    std::atomic<int> connectionState{0};
    int maxRetries = 0;  // the job's retry budget, for the report

    // Wakes the network thread at once on a stop or a pause (instead of at its next poll).
    void setWaker(std::function<void()> waker)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _waker = std::move(waker);
    }

    bool cancelled() const { return _cancelled.load(std::memory_order_relaxed); }
    bool paused() const { return _paused.load(std::memory_order_relaxed); }

    void cancel()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _cancelled = true;
        _changed.notify_all();
        if (_waker)
            _waker();
    }

    void setPaused(bool paused)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _paused = paused;
        _changed.notify_all();
        if (_waker)
            _waker();
    }

    // Blocks while paused; false once the job is cancelled.
    bool waitWhilePaused()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait(lock, [this] { return !_paused || _cancelled; });
        return !_cancelled;
    }

    // Sleeps up to duration, waking early on cancel; false once cancelled.
    bool sleepFor(std::chrono::milliseconds duration)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait_for(lock, duration, [this] { return bool(_cancelled); });
        return !_cancelled;
    }

    void resetProgress(int64_t newTotal)
    {
        done = 0;
        total = newTotal;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<void()> _waker;
    std::atomic<bool> _cancelled{false};
    std::atomic<bool> _paused{false};
};

} // namespace orv::dl
