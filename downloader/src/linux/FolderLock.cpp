#include "../FolderLock.h"

#include "../Folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orv::dl {

FolderLock::~FolderLock()
{
    unlock();
}

bool FolderLock::tryLock(const std::string &lockFile)
{
    unlock();
    _handle = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    return lockOpened();
}

bool FolderLock::tryLock(const Folder &folder, const std::string &relative)
{
    unlock();
    std::string name;
    const intptr_t parent = folder.openParent(relative, name, false);
    if (parent < 0)
        return false;
    _handle = ::openat(int(parent), name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    Folder::closeHandle(parent);
    return lockOpened();
}

bool FolderLock::lockOpened()
{
    if (_handle < 0)
        return false;
    // flock locks belong to the open file description, so a second job in this same
    // process is refused as well as one in another process.
    if (flock(_handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(_handle);
        _handle = -1;
        return false;
    }
    return true;
}

void FolderLock::unlock()
{
    if (_handle >= 0)
        ::close(_handle);
    _handle = -1;
}

} // namespace orv::dl
