#include "../FolderLock.h"
#include "WinPath.h"

namespace orv::dl {

FolderLock::~FolderLock()
{
    unlock();
}

bool FolderLock::tryLock(const std::string &lockFile)
{
    unlock();
    HANDLE handle = win::openNoFollow(lockFile, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, false);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // Byte-range locks belong to the handle, so a second job in this same process is refused
    // as well as one in another process; the system drops the lock when the handle closes.
    OVERLAPPED whole {};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        CloseHandle(handle);
        return false;
    }
    _handle = win::handleToInt(handle);
    return true;
}

void FolderLock::unlock()
{
    if (_handle >= 0)
        CloseHandle(win::intToHandle(_handle));
    _handle = -1;
}

} // namespace orv::dl
