#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Lets every injected delay end early once the program is asked to stop, so that a
// long stall never holds up a clean exit.
class ShutdownGate
{
public:
    // Waits for the given time; returns false when a stop cut the wait short.
    bool sleepFor(std::chrono::milliseconds duration);
    void requestStop();
    bool stopping() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
};
