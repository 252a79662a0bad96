/*
 * Holds a descriptor for a root folder and resolves each relative path against it one component at
 * a time with openat-style calls, so no folder on the way is entered through a symbolic link.
 * openParent walks all but the last component and returns a descriptor for the parent plus the
 * final name; status, makeFolders, rename, the removals, sync and File::open then act on that
 * pair. When a walk fails, the thread-local metLink records whether a link stopped it, which
 * status and makeFolders turn into their results and messages.
 */
#include "../Folder.h"

#include "StatStatus.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace orv::dl {

namespace {

// O_DIRECTORY with O_NOFOLLOW makes openat fail on a link or a non-folder, so a walk passes
// through neither.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Set when the last failed call on this thread met a symbolic link on the way.
thread_local bool metLink = false;

// Closes its descriptor on scope exit; a -1 from a failed openParent closes nothing.
struct Handle {
    int fd;
    explicit Handle(intptr_t value) : fd(int(value)) {}
    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
};

// AT_SYMLINK_NOFOLLOW makes fstatat describe the link itself rather than its target.
bool isLinkAt(int folder, const std::string &name)
{
    struct stat info;
    return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

Folder::~Folder()
{
    close();
}

Folder::Folder(Folder &&other) noexcept
    : _handle(other._handle)
{
    other._handle = -1;
}

Folder &Folder::operator=(Folder &&other) noexcept
{
    if (this != &other) {
        close();
        _handle = other._handle;
        other._handle = -1;
    }
    return *this;
}

bool Folder::open(const std::string &path)
{
    close();
    // The root is created first, so opening a folder that does not exist yet succeeds.
    if (!FileSystem::makePath(path))
        return false;
    _handle = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return _handle >= 0;
}

void Folder::close()
{
    closeHandle(_handle);
    _handle = -1;
}

void Folder::closeHandle(intptr_t handle)
{
    if (handle >= 0)
        ::close(int(handle));
}

intptr_t Folder::openParent(const std::string &relative, std::string &name, bool create) const
{
    metLink = false;
    // The root is duplicated so the walk can close each step's descriptor, the first included,
    // without closing the root.
    int current = ::fcntl(int(_handle), F_DUPFD_CLOEXEC, 0);
    size_t start = 0;
    // "a/b/c.bin" opens "a", then "b" inside it, and leaves name as "c.bin"; a path without a
    // slash returns a duplicate of the root.
    for (size_t slash = relative.find('/'); current >= 0 && slash != std::string::npos;
         slash = relative.find('/', start)) {
        const std::string part = relative.substr(start, slash - start);
        start = slash + 1;
        // Empty, "." and ".." parts are refused, so "../x" cannot climb above the root and "a//b"
        // or "a/./b" are not alternate spellings.
        if (part.empty() || part == "." || part == "..") {
            ::close(current);
            errno = EINVAL;
            return -1;
        }
        int next = ::openat(current, part.c_str(), folderFlags);
        // With create, a missing part is made with 0755 and opened again; EEXIST from a concurrent
        // creator is accepted.
        if (next < 0 && errno == ENOENT && create && (::mkdirat(current, part.c_str(), 0755) == 0 || errno == EEXIST))
            next = ::openat(current, part.c_str(), folderFlags);
        if (next < 0) {
            const int error = errno;
            // errno is saved around the link check because fstatat may overwrite it.
            metLink = isLinkAt(current, part);
            errno = error;
        }
        ::close(current);
        current = next;
    }
    name = relative.substr(start);
    // The final name gets the same check, so "a/" or "a/.." fail.
    if (current >= 0 && (name.empty() || name == "." || name == "..")) {
        ::close(current);
        errno = EINVAL;
        return -1;
    }
    return current;
}

FileSystem::Status Folder::status(const std::string &relative) const
{
    FileSystem::Status result;
    std::string name;
    const Handle parent(openParent(relative, name, false));
    if (parent.fd < 0) {
        // A failed walk reports the path as absent, with both link flags set when a link blocked
        // it.
        result.linkOnTheWay = result.isSymlink = metLink;
        return result;
    }
    struct stat info;
    return ::fstatat(parent.fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 ? statusOf(info) : result;
}

bool Folder::makeFolders(const std::string &relative, std::string &error) const
{
    if (relative.empty())
        return true;
    std::string name;
    const Handle parent(openParent(relative, name, true));
    if (parent.fd >= 0) {
        // A new or an existing folder both count as success; a link at the final name sets metLink
        // and is refused.
        if (::mkdirat(parent.fd, name.c_str(), 0755) == 0)
            return true;
        struct stat info;
        if (::fstatat(parent.fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(info.st_mode))
                return true;
            metLink = S_ISLNK(info.st_mode);
            if (!metLink) {
                error = "a file is in the way of the folder " + relative;
                return false;
            }
        }
    }
    // Also reached when the walk itself fails, where metLink from openParent picks the message.
    error = metLink ? "refusing to write through the symbolic link on the way to " + relative
                    : "cannot create the folder " + relative;
    return false;
}

bool Folder::rename(const std::string &from, const std::string &to) const
{
    std::string fromName;
    std::string toName;
    const Handle fromParent(openParent(from, fromName, false));
    // Both parent folders must already exist; renameat then moves the name between them.
    const Handle toParent(openParent(to, toName, false));
    return fromParent.fd >= 0 && toParent.fd >= 0
        && ::renameat(fromParent.fd, fromName.c_str(), toParent.fd, toName.c_str()) == 0;
}

bool Folder::removeFile(const std::string &relative) const
{
    std::string name;
    const Handle parent(openParent(relative, name, false));
    // A missing folder on the way means the file is absent too, which counts as success.
    if (parent.fd < 0)
        return errno == ENOENT;
    return ::unlinkat(parent.fd, name.c_str(), 0) == 0 || errno == ENOENT;
}

bool Folder::removeEmptyFolder(const std::string &relative) const
{
    std::string name;
    const Handle parent(openParent(relative, name, false));
    // AT_REMOVEDIR removes only an empty folder, so a folder with entries is left and false
    // returned.
    return parent.fd >= 0 && ::unlinkat(parent.fd, name.c_str(), AT_REMOVEDIR) == 0;
}

namespace {

void removeBelow(int folder)
{
    // Opening "." again gives fdopendir a descriptor of its own, which closedir closes while the
    // caller's stays open.
    const int listingHandle = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *listing = listingHandle >= 0 ? ::fdopendir(listingHandle) : nullptr;
    if (!listing) {
        if (listingHandle >= 0)
            ::close(listingHandle);
        return;
    }
    // Names are collected and the listing closed before any removal, so deleting does not disturb
    // readdir.
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    for (const std::string &name : names) {
        // Only real folders open here, so a link to a folder is unlinked like a file and its
        // target is left alone.
        const int child = ::openat(folder, name.c_str(), folderFlags);
        if (child >= 0) {
            removeBelow(child);
            ::close(child);
            ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(folder, name.c_str(), 0);  // a file or a link, never what it points at
        }
    }
}

} // namespace

void Folder::removeTree(const std::string &relative) const
{
    std::string name;
    const Handle parent(openParent(relative, name, false));
    if (parent.fd < 0)
        return;
    const Handle tree(::openat(parent.fd, name.c_str(), folderFlags));
    if (tree.fd < 0)
        return;
    // A final name that is a link is not opened above, so nothing behind it is removed.
    removeBelow(tree.fd);
    ::unlinkat(parent.fd, name.c_str(), AT_REMOVEDIR);
}

bool Folder::sync(const std::string &relative) const
{
    // An empty path syncs the root folder itself.
    if (relative.empty())
        return ::fsync(int(_handle)) == 0;
    std::string name;
    const Handle parent(openParent(relative, name, false));
    if (parent.fd < 0)
        return false;
    const Handle folder(::openat(parent.fd, name.c_str(), folderFlags));
    // fsync on a folder descriptor makes its entries durable, such as a name just renamed into it.
    return folder.fd >= 0 && ::fsync(folder.fd) == 0;
}

int64_t Folder::freeSpace() const
{
    struct statvfs info;
    if (::fstatvfs(int(_handle), &info) != 0)
        return -1;
    // Bytes free to unprivileged users on the file system holding the root; -1 on failure.
    return int64_t(info.f_bavail) * int64_t(info.f_frsize);
}

} // namespace orv::dl
