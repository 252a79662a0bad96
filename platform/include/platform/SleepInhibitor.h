#pragma once

#include <string>

namespace platform {

// Keeps the computer from going to sleep (and the screen from locking for idleness) while a
// long download runs, through the desktop's inhibit service. The inhibition ends with
// release() or with this object; a desktop without such a service is simply not asked.
class SleepInhibitor
{
public:
    SleepInhibitor() = default;
    ~SleepInhibitor();
    SleepInhibitor(const SleepInhibitor &) = delete;
    SleepInhibitor &operator=(const SleepInhibitor &) = delete;

    // True when the system accepted the inhibition (or it was already held).
    bool inhibit(const std::string &application, const std::string &reason);
    void release();
    bool active() const { return _active; }

private:
    bool _active = false;
    unsigned int _cookie = 0;
};

}
