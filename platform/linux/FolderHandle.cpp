/*
 * Gives access to one absolute folder through a descriptor opened in FolderHandle::open, and works
 * on everything beneath it with openat, fstatat and unlinkat relative to that descriptor, never
 * following symbolic links. Listing, size and removal walk the tree recursively, opening each
 * subfolder with O_NOFOLLOW, so a link put in place of a folder is not entered. The folder's
 * device and inode are kept from the open, and removeAll deletes the folder itself only while its
 * path still names that same folder.
 */
#include "platform/FolderHandle.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Owns one descriptor and closes it on destruction; being move-only, each descriptor has one
// owner.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int value = -1) : fd(value) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // The moved-from object is left at -1 so its destructor closes nothing.
    Descriptor(Descriptor &&other) noexcept : fd(other.fd) { other.fd = -1; }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            if (fd >= 0)
                ::close(fd);
            fd = other.fd;
            other.fd = -1;
        }
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    bool valid() const { return fd >= 0; }
};

// The names of one open folder (without "." and ".."); the descriptor stays open.
std::vector<std::string> namesIn(int folder)
{
    std::vector<std::string> names;
    // A fresh open of the same folder: a dup would share (and leave at the end) the read position.
    const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return names;
    DIR *listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return names;
    }
    while (const dirent *entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    return names;
}

// Does not follow a final link, so a link to a folder is not a folder here.
bool isFolderAt(int folder, const std::string &name, struct stat &info)
{
    return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

class LinuxFolderHandle final : public FolderHandle {
public:
    LinuxFolderHandle(Descriptor folder, std::string path, dev_t device, ino_t inode)
        : _folder(std::move(folder)), _path(std::move(path)), _device(device), _inode(inode)
    {
    }

    bool isRegularFile(const std::string &relative) const override
    {
        std::string name;
        const Descriptor parent = openParent(relative, name);
        struct stat info;
        return parent.valid() && ::fstatat(parent.fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(info.st_mode);
    }

    // Paths come back relative with "/" between parts, such as "a/b.txt"; when hidden names are
    // skipped, a hidden folder's contents are skipped too.
    std::vector<std::string> listFiles(bool includeHidden) const override
    {
        std::vector<std::string> files;
        list(_folder.fd, std::string(), includeHidden, files);
        return files;
    }

    // Counts allocated 512-byte blocks, not file lengths, for every entry below, folders included;
    // the top folder's own blocks are not counted.
    uint64_t sizeOnDisk() const override { return measure(_folder.fd); }

    // Refuses folders; a link is removed itself, not its target.
    bool removeFile(const std::string &relative) const override
    {
        std::string name;
        const Descriptor parent = openParent(relative, name);
        struct stat info;
        if (!parent.valid() || ::fstatat(parent.fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || S_ISDIR(info.st_mode))
            return false;
        return ::unlinkat(parent.fd, name.c_str(), 0) == 0;
    }

    // Removes the contents first, then the folder; true only when both steps succeed.
    bool removeAll() const override
    {
        bool complete = removeBelow(_folder.fd);
        // The folder itself goes through its parent, and only if the name still means it.
        const size_t slash = _path.find_last_of('/');
        // "/games" gives parent "/" and name "games"; "/home/u/g" gives "/home/u" and "g".
        const std::string parentPath = slash == 0 ? std::string("/") : _path.substr(0, slash);
        const std::string name = _path.substr(slash + 1);
        // The parent is opened by path, so the device and inode check below is what ties the name
        // to the folder that was opened.
        const Descriptor parent(::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat info;
        if (!parent.valid() || !isFolderAt(parent.fd, name, info) || info.st_dev != _device || info.st_ino != _inode)
            return false;
        return ::unlinkat(parent.fd, name.c_str(), AT_REMOVEDIR) == 0 && complete;
    }

private:
    // Opens the folders of relative up to its last part, each without following a link.
    Descriptor openParent(const std::string &relative, std::string &name) const
    {
        // Starts from a copy of the folder's descriptor, so replacing current closes the copy and
        // never the handle's own.
        Descriptor current(::dup(_folder.fd));
        size_t start = 0;
        for (size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', start)) {
            const std::string part = relative.substr(start, slash - start);
            start = slash + 1;
            // Empty, "." and ".." parts are refused, so paths like "a//b" or "../x" are rejected.
            if (part.empty() || part == "." || part == "..")
                return Descriptor();
            Descriptor next(::openat(current.fd, part.c_str(), folderFlags));
            if (!next.valid())
                return Descriptor();
            current = std::move(next);
        }
        name = relative.substr(start);
        if (name.empty() || name == "." || name == "..")
            return Descriptor();
        return current;
    }

    static void list(int folder, const std::string &prefix, bool includeHidden, std::vector<std::string> &files)
    {
        for (const std::string &name : namesIn(folder)) {
            // Names from namesIn are never empty, so name[0] exists.
            if (!includeHidden && name[0] == '.')
                continue;
            struct stat info;
            if (isFolderAt(folder, name, info)) {
                const Descriptor child(::openat(folder, name.c_str(), folderFlags));
                if (child.valid())
                    list(child.fd, prefix + name + "/", includeHidden, files);
            } else if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
                files.push_back(prefix + name);
            }
        }
    }

    static uint64_t measure(int folder)
    {
        uint64_t bytes = 0;
        for (const std::string &name : namesIn(folder)) {
            struct stat info;
            if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            bytes += uint64_t(info.st_blocks) * 512;
            if (S_ISDIR(info.st_mode)) {
                const Descriptor child(::openat(folder, name.c_str(), folderFlags));
                if (child.valid())
                    bytes += measure(child.fd);
            }
        }
        return bytes;
    }

    static bool removeBelow(int folder)
    {
        bool complete = true;
        for (const std::string &name : namesIn(folder)) {
            struct stat info;
            if (isFolderAt(folder, name, info)) {
                const Descriptor child(::openat(folder, name.c_str(), folderFlags));
                // A folder swapped for a link since the look fails to open here: left alone.
                if (!child.valid() || !removeBelow(child.fd)) {
                    complete = false;
                    continue;
                }
                // A folder is removed only after its contents are; a failure anywhere below marks
                // the whole walk incomplete while the rest carries on.
                complete = ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 && complete;
            } else {
                // Files and links alike: unlinking a link never touches what it points at.
                complete = (::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) && complete;
            }
        }
        return complete;
    }

    Descriptor _folder;
    std::string _path;
    dev_t _device;
    ino_t _inode;
};

} // namespace

std::unique_ptr<FolderHandle> FolderHandle::open(const std::string &path, std::string &error)
{
    std::string cleaned = path;
    // Trailing slashes go, but "/" alone stays: "/a/b//" becomes "/a/b".
    while (cleaned.size() > 1 && cleaned.back() == '/')
        cleaned.pop_back();
    if (cleaned.empty() || cleaned.front() != '/') {
        error = "not an absolute path";
        return nullptr;
    }
    // O_NOFOLLOW refuses only a link as the last part; links earlier in the path are followed.
    Descriptor folder(::open(cleaned.c_str(), folderFlags));
    if (!folder.valid()) {
        struct stat info;
        // The lstat tells a link as last part apart from other failures.
        error = ::lstat(cleaned.c_str(), &info) == 0 && S_ISLNK(info.st_mode) ? "a symbolic link" : std::strerror(errno);
        return nullptr;
    }
    struct stat info;
    if (::fstat(folder.fd, &info) != 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<LinuxFolderHandle>(std::move(folder), cleaned, info.st_dev, info.st_ino);
}

} // namespace platform
