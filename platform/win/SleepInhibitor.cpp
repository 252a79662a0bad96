#include "platform/SleepInhibitor.h"

#include <windows.h>

namespace platform {

// Windows keeps the system awake for as long as the calling thread asks for it; the launcher
// asks from its GUI thread.
SleepInhibitor::~SleepInhibitor()
{
    release();
}

bool SleepInhibitor::inhibit(const std::string &, const std::string &)
{
    if (_active)
        return true;
    _active = SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0;
    return _active;
}

void SleepInhibitor::release()
{
    if (!_active)
        return;
    _active = false;
    SetThreadExecutionState(ES_CONTINUOUS);
}

}
