#include "platform/Console.h"

namespace platform {

// Linux terminals speak UTF-8 and Qt picks its own OpenGL back end: nothing to do.
void setConsoleCodePage(unsigned int) {}

bool prepareGraphicsBackend()
{
    return false;
}

}
