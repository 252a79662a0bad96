#pragma once
// Security attributes for a new file or folder that give the current user alone access,
// with nothing inherited from the folder above (what mode 0600 or 0700 is elsewhere).

#include <windows.h>

namespace platform::win {

class PrivateSecurity {
public:
    PrivateSecurity();
    ~PrivateSecurity();
    PrivateSecurity(const PrivateSecurity &) = delete;
    PrivateSecurity &operator=(const PrivateSecurity &) = delete;

    // Null when no descriptor could be made; the new object then inherits its folder's access.
    SECURITY_ATTRIBUTES *attributes();

private:
    PSECURITY_DESCRIPTOR _descriptor = nullptr;
    SECURITY_ATTRIBUTES _attributes {};
};

// True when an open handle refers to a reparse point (a symbolic link, a junction, a mount point).
bool isReparsePoint(HANDLE handle);

}
