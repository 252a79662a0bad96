/*
 * One flag guarded by a mutex. requestStop sets it and wakes every waiting sleepFor at once, and
 * that sleepFor then returns false.
 */
#include "ShutdownGate.h"

bool ShutdownGate::sleepFor(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> lock(_mutex);
    return !_wake.wait_for(lock, duration, [this] { return _stopping; });
}

void ShutdownGate::requestStop()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
}

bool ShutdownGate::stopping() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _stopping;
}
