/*
 * Wraps a POSIX file descriptor for positional reads and writes that several threads can share,
 * plus size, truncation, syncing and permission changes. Both open forms pass through openFlags,
 * permissions and keepRegular, so a final symbolic link is refused and only a regular file stays
 * open; the folder form opens relative to the parent handle from Folder::openParent. The handle is
 * -1 when closed, and a move leaves the source closed. lastError and lastErrorWasDiskFull read
 * errno, so they belong right after the failing call.
 */
#include "../File.h"

#include "../Folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::dl {

File::~File()
{
    close();
}

File::File(File &&other) noexcept
    : _handle(other._handle)
{
    // The source is set to -1 so its destructor does not close the moved descriptor.
    other._handle = -1;
}

File &File::operator=(File &&other) noexcept
{
    if (this != &other) {
        close();
        _handle = other._handle;
        other._handle = -1;
    }
    return *this;
}

namespace {

int openFlags(File::Mode mode)
{
    int flags = O_CLOEXEC | O_NOFOLLOW;
    switch (mode) {
    case File::Mode::Read:
        flags |= O_RDONLY;
        break;
    case File::Mode::ReadWrite:
        flags |= O_RDWR;
        break;
    case File::Mode::CreateReadWrite:
        flags |= O_RDWR | O_CREAT;
        break;
    case File::Mode::CreateNewPrivate:
        // O_EXCL makes creation fail when anything, a link included, already has the name.
        flags |= O_RDWR | O_CREAT | O_EXCL;
        break;
    }
    return flags;
}

// Only a regular file is kept open (not a folder, a device or a pipe).
int keepRegular(int handle)
{
    struct stat info;
    // A negative handle passes through with the open's errno intact; a non-regular file is closed
    // and EINVAL set so lastError has a reason.
    if (handle >= 0 && (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(handle);
        errno = EINVAL;
        return -1;
    }
    return handle;
}

mode_t permissions(File::Mode mode)
{
    // The mode applies only when the file is created, and the process umask narrows it.
    return mode == File::Mode::CreateNewPrivate ? 0600 : 0644;
}

} // namespace

bool File::open(const std::string &path, Mode mode)
{
    // Closing first means a failed open leaves the object closed rather than still holding the
    // previous file.
    close();
    _handle = keepRegular(::open(path.c_str(), openFlags(mode), permissions(mode)));
    return _handle >= 0;
}

bool File::open(const Folder &folder, const std::string &relative, Mode mode)
{
    close();
    std::string name;
    const intptr_t parent = folder.openParent(relative, name, false);
    if (parent < 0)
        return false;
    _handle = keepRegular(::openat(int(parent), name.c_str(), openFlags(mode), permissions(mode)));
    // errno is saved because closing the parent may change it, and restored for lastError.
    const int error = errno;
    Folder::closeHandle(parent);
    errno = error;
    return _handle >= 0;
}

void File::close()
{
    if (_handle >= 0)
        ::close(_handle);
    _handle = -1;
}

bool File::readAt(uint64_t offset, void *data, size_t size) const
{
    auto *bytes = static_cast<char *>(data);
    while (size > 0) {
        // pread moves no shared position; a short read loops on, so 1 MiB asked with 400 KiB
        // returned reads the remaining 624 KiB from offset plus 400 KiB.
        const ssize_t got = pread(_handle, bytes, size, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means end of file before all bytes arrived, so the read fails instead of returning
        // short data.
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
        offset += uint64_t(got);
    }
    return true;
}

bool File::writeAt(uint64_t offset, const void *data, size_t size) const
{
    const auto *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t put = pwrite(_handle, bytes, size, off_t(offset));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes += put;
        size -= size_t(put);
        offset += uint64_t(put);
    }
    return true;
}

int64_t File::size() const
{
    struct stat info;
    if (fstat(_handle, &info) != 0)
        return -1;
    return info.st_size;
}

bool File::truncate(uint64_t size) const
{
    return ftruncate(_handle, off_t(size)) == 0;
}

bool File::sync() const
{
    // fdatasync flushes the data and the metadata needed to read it back, not timestamps.
    return fdatasync(_handle) == 0;
}

void File::startWriteback(uint64_t offset, uint64_t size) const
{
    // This only starts write-back of the range without waiting and ignores errors; sync is still
    // needed for durability.
    sync_file_range(_handle, off64_t(offset), off64_t(size), SYNC_FILE_RANGE_WRITE);
}

bool File::setExecutable(bool executable) const
{
    // All permission bits are replaced, not just the execute bits.
    return fchmod(_handle, executable ? 0755 : 0644) == 0;
}

void File::adviseSequential() const
{
    posix_fadvise(_handle, 0, 0, POSIX_FADV_SEQUENTIAL);
}

std::string File::lastError()
{
    return std::strerror(errno);
}

bool File::lastErrorWasDiskFull()
{
    // A user quota running out counts as a full disk too.
    return errno == ENOSPC || errno == EDQUOT;
}

} // namespace orv::dl
