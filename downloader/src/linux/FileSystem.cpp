#include "../FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace orv::dl {

std::string FileSystem::executableFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = '\0';
    std::string text(path);
    const size_t slash = text.rfind('/');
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
    Status result;
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return result;
    result.exists = true;
    result.isRegular = S_ISREG(info.st_mode);
    result.isDirectory = S_ISDIR(info.st_mode);
    result.isSymlink = S_ISLNK(info.st_mode);
    result.size = uint64_t(info.st_size);
    return result;
}

bool FileSystem::makePath(const std::string &path)
{
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? path : path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

// Calls visit with root/first, root/first/second, ... for each part of relative, until
// visit returns false; returns whether every part was visited.
template <typename Visit>
bool walkParts(const std::string &root, const std::string &relative, Visit visit)
{
    std::string path = root;
    for (size_t start = 0; start < relative.size();) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        path += "/" + relative.substr(start, end - start);
        if (!visit(path))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

bool FileSystem::makeFolders(const std::string &root, const std::string &relative, std::string &error)
{
    return walkParts(root, relative, [&error](const std::string &path) {
        const Status current = status(path);
        if (current.isSymlink)
            error = "refusing to write through the symbolic link " + path;
        else if (!current.exists && mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
            error = "cannot create the folder " + path;
        else if (current.exists && !current.isDirectory)
            error = "a file is in the way of the folder " + path;
        else
            return true;
        return false;
    });
}

bool FileSystem::isFreeOfLinks(const std::string &root, const std::string &relative)
{
    bool linked = false;
    walkParts(root, relative, [&linked](const std::string &path) {
        const Status current = status(path);
        linked = current.isSymlink;
        return current.exists && !linked;  // nothing below a missing part can be a link
    });
    return !linked;
}

bool FileSystem::renameReplacing(const std::string &from, const std::string &to)
{
    return rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::removeFile(const std::string &path)
{
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool FileSystem::removeEmptyFolder(const std::string &path)
{
    return rmdir(path.c_str()) == 0;
}

void FileSystem::removeTree(const std::string &path)
{
    DIR *folder = opendir(path.c_str());
    if (folder) {
        while (const dirent *entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string child = path + "/" + name;
            if (status(child).isDirectory)
                removeTree(child);
            else
                unlink(child.c_str());
        }
        closedir(folder);
    }
    rmdir(path.c_str());
}

bool FileSystem::syncFolder(const std::string &path)
{
    const int handle = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool ok = fsync(handle) == 0;
    close(handle);
    return ok;
}

int64_t FileSystem::freeSpace(const std::string &path)
{
    struct statvfs info;
    if (statvfs(path.c_str(), &info) != 0)
        return -1;
    return int64_t(info.f_bavail) * int64_t(info.f_frsize);
}

} // namespace orv::dl
