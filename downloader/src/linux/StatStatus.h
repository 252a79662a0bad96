#pragma once
// The downloader's view of a stat result, shared by the Linux back ends.

#include "../FileSystem.h"

#include <sys/stat.h>

namespace orv::dl {

inline FileSystem::Status statusOf(const struct stat &info)
{
    FileSystem::Status result;
    result.exists = true;
    result.isRegular = S_ISREG(info.st_mode);
    result.isDirectory = S_ISDIR(info.st_mode);
    result.isSymlink = S_ISLNK(info.st_mode);
    result.size = uint64_t(info.st_size);
    return result;
}

} // namespace orv::dl
