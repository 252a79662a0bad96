#include "platform/WindowFront.h"

#include <windows.h>

namespace platform {

// SwitchToThisWindow brings the window forward even when another program has the focus,
// where SetForegroundWindow would only flash its taskbar button; a minimised one is restored.
bool bringWindowToFront(std::uintptr_t nativeWindow)
{
    const HWND window = reinterpret_cast<HWND>(nativeWindow);
    if (!window || !IsWindow(window))
        return false;
    SwitchToThisWindow(window, FALSE);
    return true;
}

}
