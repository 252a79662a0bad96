#include "../File.h"
#include "../Folder.h"
#include "WinPath.h"

#include <algorithm>

namespace orv::dl {

namespace {

// One transfer of ReadFile or WriteFile is limited to a DWORD; larger ones go in pieces.
constexpr size_t maxTransfer = size_t(1) << 30;

OVERLAPPED at(uint64_t offset)
{
    OVERLAPPED position {};
    position.Offset = DWORD(offset & 0xffffffffu);
    position.OffsetHigh = DWORD(offset >> 32);
    return position;
}

} // namespace

File::~File()
{
    close();
}

File::File(File &&other) noexcept
    : _handle(other._handle)
{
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

bool File::open(const std::string &path, Mode mode)
{
    close();
    DWORD access = GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    if (mode != Mode::Read)
        access |= GENERIC_WRITE;
    if (mode == Mode::CreateReadWrite)
        disposition = OPEN_ALWAYS;
    else if (mode == Mode::CreateNewPrivate)
        disposition = CREATE_NEW;  // fails where anything, a link included, has the name
    // Handles are not inherited: a game client started later must not keep files open.
    _handle = win::handleToInt(win::openNoFollow(path, access, disposition, false));
    return _handle >= 0;
}

bool File::open(const Folder &folder, const std::string &relative, Mode mode)
{
    close();
    std::string name;
    const intptr_t parent = folder.openParent(relative, name, false);
    if (parent == -1)
        return false;
    const bool opened = open(win::pathOfFolderHandle(parent) + "/" + name, mode);
    Folder::closeHandle(parent);
    return opened;
}

void File::close()
{
    if (_handle >= 0)
        CloseHandle(win::intToHandle(_handle));
    _handle = -1;
}

// Each transfer names its offset, so threads sharing the handle never move a shared position.
bool File::readAt(uint64_t offset, void *data, size_t size) const
{
    auto *bytes = static_cast<char *>(data);
    while (size > 0) {
        OVERLAPPED position = at(offset);
        DWORD got = 0;
        if (!ReadFile(win::intToHandle(_handle), bytes, DWORD(std::min(size, maxTransfer)), &got, &position) || got == 0)
            return false;
        bytes += got;
        size -= got;
        offset += got;
    }
    return true;
}

bool File::writeAt(uint64_t offset, const void *data, size_t size) const
{
    const auto *bytes = static_cast<const char *>(data);
    while (size > 0) {
        OVERLAPPED position = at(offset);
        DWORD put = 0;
        if (!WriteFile(win::intToHandle(_handle), bytes, DWORD(std::min(size, maxTransfer)), &put, &position) || put == 0)
            return false;
        bytes += put;
        size -= put;
        offset += put;
    }
    return true;
}

int64_t File::size() const
{
    LARGE_INTEGER size {};
    if (!GetFileSizeEx(win::intToHandle(_handle), &size))
        return -1;
    return size.QuadPart;
}

bool File::truncate(uint64_t size) const
{
    FILE_END_OF_FILE_INFO end {};
    end.EndOfFile.QuadPart = LONGLONG(size);
    return SetFileInformationByHandle(win::intToHandle(_handle), FileEndOfFileInfo, &end, sizeof end) != 0;
}

bool File::sync() const
{
    return FlushFileBuffers(win::intToHandle(_handle)) != 0;
}

// Windows has no call that starts the write-back of a range without waiting; the later
// FlushFileBuffers does all of it.
void File::startWriteback(uint64_t, uint64_t) const {}

// Whether a file may run follows from its name on Windows, not from a mode bit.
bool File::setExecutable(bool) const
{
    return true;
}

// The cache manager detects sequential reading by itself once a file is open.
void File::adviseSequential() const {}

std::string File::lastError()
{
    const DWORD error = GetLastError();
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT),
                                        reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::string text = win::utf8(buffer, length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text.empty() ? "system error " + std::to_string(error) : text;
}

bool File::lastErrorWasDiskFull()
{
    constexpr DWORD diskQuotaExceeded = 1295;  // ERROR_DISK_QUOTA_EXCEEDED, missing from some headers
    const DWORD error = GetLastError();
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL || error == diskQuotaExceeded;
}

} // namespace orv::dl
