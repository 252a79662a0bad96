/*
 * Path-based file system helpers on Linux: the folder of the running program, absolute paths,
 * lstat status, creating folder chains, renaming, removing files and free space. Unlike Folder,
 * these take whole paths and resolve them from the current directory or the root.
 */
#include "../FileSystem.h"

#include "StatStatus.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace orv::dl {

std::string FileSystem::executableFolder()
{
    char path[PATH_MAX];
    // readlink writes no terminator, so one byte is kept free for it; on failure the current
    // directory "." is used.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = '\0';
    std::string text(path);
    const size_t slash = text.rfind('/');
    // "/opt/game/bin/dl" gives "/opt/game/bin", and a program at "/dl" gives "/" rather than an
    // empty string.
    return slash == std::string::npos ? "." : text.substr(0, slash == 0 ? 1 : slash);
}

std::string FileSystem::absolutePath(const std::string &path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    char folder[PATH_MAX];
    if (!getcwd(folder, sizeof folder))
        return path;
    return std::string(folder) + "/" + path;
}

FileSystem::Status FileSystem::status(const std::string &path)
{
    struct stat info;
    // lstat reports a link itself, not its target; a missing path gives a default Status.
    return lstat(path.c_str(), &info) == 0 ? statusOf(info) : Status();
}

bool FileSystem::makePath(const std::string &path)
{
    // Searching from index 1 skips a leading slash, so "/a/b" tries "/a" then "/a/b"; each prefix
    // is created with 0755 and an existing one is accepted.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? path : path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info;
    // mkdir also reports EEXIST when a file holds the name, so the final check confirms a folder
    // is there.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileSystem::renameReplacing(const std::string &from, const std::string &to)
{
    // rename replaces an existing target in one step when both names are on the same file system.
    return rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::removeFile(const std::string &path)
{
    // A file that is already gone counts as removed.
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

int64_t FileSystem::freeSpace(const std::string &path)
{
    struct statvfs info;
    if (::statvfs(path.c_str(), &info) != 0)
        return -1;
    // Available blocks times fragment size gives bytes free to unprivileged users; -1 on failure.
    return int64_t(info.f_bavail) * int64_t(info.f_frsize);
}

} // namespace orv::dl
