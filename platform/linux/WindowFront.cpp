#include "platform/WindowFront.h"

namespace platform {

// X11 and Wayland window managers decide about focus themselves: Qt's request is the way.
bool bringWindowToFront(std::uintptr_t)
{
    return false;
}

}
