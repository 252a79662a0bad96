#include "../FolderLock.h"
#include "../Folder.h"
#include "WinPath.h"

namespace orv::dl {

FolderLock::~FolderLock()
{
    unlock();
}

bool FolderLock::tryLock(const std::string &lockFile)
{
    unlock();
    _handle = win::handleToInt(win::openNoFollow(lockFile, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, false));
    return lockOpened();
}

bool FolderLock::tryLock(const Folder &folder, const std::string &relative)
{
    unlock();
    std::string name;
    const intptr_t parent = folder.openParent(relative, name, false);
    if (parent == -1)
        return false;
    _handle = win::handleToInt(
        win::openNoFollow(win::pathOfFolderHandle(parent) + "/" + name, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, false));
    Folder::closeHandle(parent);
    return lockOpened();
}

bool FolderLock::lockOpened()
{
    if (_handle < 0)
        return false;
    HANDLE handle = win::intToHandle(_handle);
    // Byte-range locks belong to the handle, so a second job in this same process is refused
    // as well as one in another process; the system drops the lock when the handle closes.
    OVERLAPPED whole {};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        CloseHandle(handle);
        _handle = -1;
        return false;
    }
    return true;
}

void FolderLock::unlock()
{
    if (_handle >= 0)
        CloseHandle(win::intToHandle(_handle));
    _handle = -1;
}

} // namespace orv::dl
