#include "platform/DesktopNotification.h"

namespace platform {

// Windows notifications need a registered application identity (toast notifications); until
// the installer registers one the launcher shows none.
bool showDesktopNotification(const std::string &, const std::string &, const std::string &)
{
    return false;
}

}
