/*
 * Flushes one file or folder to disk by opening it without following a link and calling fsync.
 */
#include "platform/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

bool syncPath(const std::string &path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    // True only when fsync and close both succeed.
    return ::close(fd) == 0 && ok;
}

}

bool syncFile(const std::string &path)
{
    return syncPath(path, O_RDONLY);
}

bool syncFolder(const std::string &path)
{
    return syncPath(path, O_RDONLY | O_DIRECTORY);
}

}
