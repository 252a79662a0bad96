#include "platform/Console.h"

#include <cstdlib>
#include <windows.h>

namespace platform {

void setConsoleCodePage(unsigned int codePage)
{
    // Without an attached console the calls fail harmlessly; redirected output keeps the page.
    SetConsoleOutputCP(codePage);
    SetConsoleCP(codePage);
}

bool prepareGraphicsBackend()
{
    // Qt Quick renders through ANGLE on Direct3D 9, which works on the oldest drivers players have.
    _putenv("QT_ANGLE_PLATFORM=d3d9");
    return true;
}

}
