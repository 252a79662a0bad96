#include "platform/FolderHandle.h"

#include "WideText.h"

#include <windows.h>
#include <winternl.h>

#include <cwctype>

// Windows has descriptor-relative calls too, one level below the documented file functions:
// NtCreateFile opens a name relative to an open folder (RootDirectory), and with
// FILE_OPEN_REPARSE_POINT it opens a symbolic link, junction or mount point itself instead of
// what it leads to. Everything below the folder is reached that way, one part at a time, and
// removed through its own handle (its delete disposition), so no path is looked up twice.
//
// A link is only ever deleted through a handle that itself reports the reparse point. Where the
// folder's listing calls an entry a link but its handle does not (Wine shows Unix links to
// folders that way and follows them on open), deleting would reach the link's target: such an
// entry is left where it is.
extern "C" NTSTATUS NTAPI NtQueryDirectoryFile(HANDLE file, HANDLE event, PVOID apcRoutine, PVOID apcContext,
                                               PIO_STATUS_BLOCK status, PVOID buffer, ULONG length,
                                               FILE_INFORMATION_CLASS informationClass, BOOLEAN singleEntry,
                                               PUNICODE_STRING fileName, BOOLEAN restartScan);

namespace platform {

namespace {

constexpr auto directoryInformationClass = static_cast<FILE_INFORMATION_CLASS>(1);  // FileDirectoryInformation
constexpr NTSTATUS noMoreFiles = static_cast<NTSTATUS>(0x80000006);
constexpr DWORD noEntry = INVALID_FILE_ATTRIBUTES;

// One record of FileDirectoryInformation.
struct DirectoryRecord {
    ULONG nextEntryOffset;
    ULONG fileIndex;
    LARGE_INTEGER creationTime;
    LARGE_INTEGER lastAccessTime;
    LARGE_INTEGER lastWriteTime;
    LARGE_INTEGER changeTime;
    LARGE_INTEGER endOfFile;
    LARGE_INTEGER allocationSize;
    ULONG fileAttributes;
    ULONG fileNameLength;
    WCHAR fileName[1];
};

struct Handle {
    HANDLE value = nullptr;
    explicit Handle(HANDLE handle = nullptr) : value(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~Handle()
    {
        if (value)
            CloseHandle(value);
    }
    Handle(Handle &&other) noexcept : value(other.value) { other.value = nullptr; }
    Handle &operator=(Handle &&other) noexcept
    {
        if (this != &other) {
            if (value)
                CloseHandle(value);
            value = other.value;
            other.value = nullptr;
        }
        return *this;
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    bool valid() const { return value != nullptr; }
};

struct Entry {
    std::wstring name;
    DWORD attributes = 0;
    uint64_t allocated = 0;
};

bool isLink(DWORD attributes)
{
    return attributes != noEntry && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool isRealFolder(DWORD attributes)
{
    return attributes != noEntry && (attributes & FILE_ATTRIBUTE_DIRECTORY) && !isLink(attributes);
}

// Opens name below folder (an empty name opens the folder again), never through a reparse point
// at name. options add FILE_DIRECTORY_FILE or FILE_NON_DIRECTORY_FILE.
Handle openBelow(HANDLE folder, const std::wstring &name, ACCESS_MASK access, ULONG options)
{
    UNICODE_STRING unicodeName;
    unicodeName.Buffer = const_cast<PWSTR>(name.c_str());
    unicodeName.Length = unicodeName.MaximumLength = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &unicodeName, OBJ_CASE_INSENSITIVE, folder, nullptr);
    IO_STATUS_BLOCK status {};
    HANDLE handle = nullptr;
    const NTSTATUS result = NtCreateFile(&handle, access | SYNCHRONIZE, &attributes, &status, nullptr, 0,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_OPEN,
                                         options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    return Handle(NT_SUCCESS(result) ? handle : nullptr);
}

// The attributes the open handle itself reports, or noEntry.
DWORD handleAttributes(HANDLE handle)
{
    FILE_ATTRIBUTE_TAG_INFO info {};
    return GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof(info)) ? info.FileAttributes : noEntry;
}

// Reads the folder's entries (without "." and ".."); mask limits them to one exact name.
std::vector<Entry> listEntries(HANDLE folder, const std::wstring *mask = nullptr)
{
    std::vector<Entry> entries;
    // A fresh handle: a listing's position and mask stay with the handle that made it.
    const Handle listing = openBelow(folder, std::wstring(), FILE_LIST_DIRECTORY, FILE_DIRECTORY_FILE);
    if (!listing.valid())
        return entries;
    UNICODE_STRING maskName {};
    if (mask) {
        maskName.Buffer = const_cast<PWSTR>(mask->c_str());
        maskName.Length = maskName.MaximumLength = static_cast<USHORT>(mask->size() * sizeof(wchar_t));
    }
    std::vector<ULONGLONG> buffer(64 * 1024 / sizeof(ULONGLONG));
    for (bool first = true;; first = false) {
        IO_STATUS_BLOCK status {};
        const NTSTATUS result = NtQueryDirectoryFile(listing.value, nullptr, nullptr, nullptr, &status, buffer.data(),
                                                     ULONG(buffer.size() * sizeof(ULONGLONG)), directoryInformationClass,
                                                     FALSE, mask ? &maskName : nullptr, first);
        if (result == noMoreFiles || !NT_SUCCESS(result))
            break;
        const auto *bytes = reinterpret_cast<const unsigned char *>(buffer.data());
        for (;;) {
            const auto *record = reinterpret_cast<const DirectoryRecord *>(bytes);
            Entry entry {std::wstring(record->fileName, record->fileNameLength / sizeof(wchar_t)),
                         record->fileAttributes, uint64_t(record->allocationSize.QuadPart)};
            if (entry.name != L"." && entry.name != L"..")
                entries.push_back(std::move(entry));
            if (record->nextEntryOffset == 0)
                break;
            bytes += record->nextEntryOffset;
        }
    }
    return entries;
}

// The attributes the folder lists for name, or noEntry.
DWORD entryAttributes(HANDLE folder, const std::wstring &name)
{
    const std::vector<Entry> entries = listEntries(folder, &name);
    return entries.empty() ? noEntry : entries.front().attributes;
}

// Opens the folder name below folder; refused when it is a link by its handle or by the listing.
Handle openFolderBelow(HANDLE folder, const std::wstring &name, ACCESS_MASK access = 0)
{
    Handle child = openBelow(folder, name, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | access, FILE_DIRECTORY_FILE);
    if (child.valid() && (isLink(handleAttributes(child.value)) || isLink(entryAttributes(folder, name))))
        return Handle();
    return child;
}

// Deletes name below folder through its own handle: a link itself, never what it leads to.
bool deleteBelow(HANDLE folder, const Entry &entry)
{
    const ULONG options = isRealFolder(entry.attributes) ? FILE_DIRECTORY_FILE : 0;
    const Handle target = openBelow(folder, entry.name, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, options);
    if (!target.valid())
        return entryAttributes(folder, entry.name) == noEntry;
    const DWORD attributes = handleAttributes(target.value);
    if (attributes == noEntry || (isLink(entry.attributes) && !isLink(attributes)))
        return false;  // the system followed the link: deleting would reach its target
    FILE_DISPOSITION_INFO disposition {TRUE};
    if (SetFileInformationByHandle(target.value, FileDispositionInfo, &disposition, sizeof(disposition)))
        return true;
    if (!(attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    // A read-only file is removed like any other, as unlinking does elsewhere.
    FILE_BASIC_INFO basic {};
    basic.FileAttributes = (attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)) | FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(target.value, FileBasicInfo, &basic, sizeof(basic))
        && SetFileInformationByHandle(target.value, FileDispositionInfo, &disposition, sizeof(disposition));
}

bool sameObject(HANDLE first, HANDLE second)
{
    BY_HANDLE_FILE_INFORMATION a {};
    BY_HANDLE_FILE_INFORMATION b {};
    return GetFileInformationByHandle(first, &a) && GetFileInformationByHandle(second, &b)
        && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh
        && a.nFileIndexLow == b.nFileIndexLow;
}

// A part of a relative path that names one entry of a folder: no separator, stream or parent.
bool isPlainName(const std::wstring &part)
{
    return !part.empty() && part != L"." && part != L".." && part.find_first_of(L"\\:") == std::wstring::npos;
}

Handle openFolderPath(const std::wstring &path, bool forDeletion)
{
    const DWORD access = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE | (forDeletion ? DELETE : 0);
    return Handle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

class WindowsFolderHandle final : public FolderHandle {
public:
    WindowsFolderHandle(Handle folder, std::wstring path) : _folder(std::move(folder)), _path(std::move(path)) {}

    bool isRegularFile(const std::string &relative) const override
    {
        std::wstring name;
        const Handle parent = openParent(relative, name);
        if (!parent.valid())
            return false;
        const DWORD attributes = entryAttributes(parent.value, name);
        return attributes != noEntry && !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    }

    std::vector<std::string> listFiles(bool includeHidden) const override
    {
        std::vector<std::string> files;
        list(_folder.value, std::string(), includeHidden, files);
        return files;
    }

    uint64_t sizeOnDisk() const override { return measure(_folder.value); }

    bool removeFile(const std::string &relative) const override
    {
        std::wstring name;
        const Handle parent = openParent(relative, name);
        if (!parent.valid())
            return false;
        const Entry entry {name, entryAttributes(parent.value, name), 0};
        return entry.attributes != noEntry && !isRealFolder(entry.attributes) && deleteBelow(parent.value, entry);
    }

    bool removeAll() const override
    {
        const bool complete = removeBelow(_folder.value);
        // The folder itself goes only if its path still names it; it is deleted through the
        // handle opened at the start, never by looking the path up again.
        const Handle atPath = openFolderPath(_path, false);
        if (!atPath.valid() || isLink(handleAttributes(atPath.value)) || !sameObject(atPath.value, _folder.value))
            return false;
        FILE_DISPOSITION_INFO disposition {TRUE};
        if (!SetFileInformationByHandle(_folder.value, FileDispositionInfo, &disposition, sizeof(disposition)))
            return false;
        // The folder goes when its last handle closes: ours closes now, as removing ends its use.
        _folder = Handle();
        return complete;
    }

private:
    // Opens the folders of relative up to its last part, each refused when it is a link.
    Handle openParent(const std::string &relative, std::wstring &name) const
    {
        const std::wstring wide = win::toWide(relative);
        Handle current = openBelow(_folder.value, std::wstring(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, FILE_DIRECTORY_FILE);
        size_t start = 0;
        for (size_t slash = wide.find(L'/'); current.valid() && slash != std::wstring::npos; slash = wide.find(L'/', start)) {
            const std::wstring part = wide.substr(start, slash - start);
            start = slash + 1;
            if (!isPlainName(part))
                return Handle();
            current = openFolderBelow(current.value, part);
        }
        name = wide.substr(start);
        if (!isPlainName(name))
            return Handle();
        return current;
    }

    static std::string utf8Name(const std::wstring &name) { return win::toUtf8(name); }

    static void list(HANDLE folder, const std::string &prefix, bool includeHidden, std::vector<std::string> &files)
    {
        for (const Entry &entry : listEntries(folder)) {
            if (!includeHidden && entry.name[0] == L'.')
                continue;
            if (isRealFolder(entry.attributes)) {
                const Handle child = openFolderBelow(folder, entry.name);
                if (child.valid())
                    list(child.value, prefix + utf8Name(entry.name) + "/", includeHidden, files);
            } else {
                files.push_back(prefix + utf8Name(entry.name));
            }
        }
    }

    static uint64_t measure(HANDLE folder)
    {
        uint64_t bytes = 0;
        for (const Entry &entry : listEntries(folder)) {
            bytes += entry.allocated;
            if (isRealFolder(entry.attributes)) {
                const Handle child = openFolderBelow(folder, entry.name);
                if (child.valid())
                    bytes += measure(child.value);
            }
        }
        return bytes;
    }

    static bool removeBelow(HANDLE folder)
    {
        bool complete = true;
        for (const Entry &entry : listEntries(folder)) {
            if (isRealFolder(entry.attributes)) {
                const Handle child = openFolderBelow(folder, entry.name);
                // A folder swapped for a link since the listing fails to open here: left alone.
                if (!child.valid() || !removeBelow(child.value)) {
                    complete = false;
                    continue;
                }
            }
            complete = deleteBelow(folder, entry) && complete;
        }
        return complete;
    }

    mutable Handle _folder;
    std::wstring _path;
};

bool isAbsolute(const std::wstring &path)
{
    const bool driveAbsolute = path.size() >= 3 && std::iswalpha(path[0]) && path[1] == L':' && path[2] == L'\\';
    const bool network = path.size() > 2 && path[0] == L'\\' && path[1] == L'\\';
    return driveAbsolute || network;
}

} // namespace

std::unique_ptr<FolderHandle> FolderHandle::open(const std::string &path, std::string &error)
{
    std::wstring cleaned = win::toWide(path);
    for (wchar_t &c : cleaned) {
        if (c == L'/')
            c = L'\\';
    }
    while (cleaned.size() > 3 && cleaned.back() == L'\\')
        cleaned.pop_back();
    if (!isAbsolute(cleaned)) {
        error = "not an absolute path";
        return nullptr;
    }
    // The path's own entry may show a link that opening it follows (Wine's Unix links).
    const DWORD listed = GetFileAttributesW(cleaned.c_str());
    Handle folder = openFolderPath(cleaned, true);
    if (!folder.valid())
        folder = openFolderPath(cleaned, false);  // removal then fails at the end, listing still works
    if (!folder.valid()) {
        error = isLink(listed) ? "a symbolic link" : win::errorText(GetLastError());
        return nullptr;
    }
    const DWORD attributes = handleAttributes(folder.value);
    if (isLink(attributes) || isLink(listed)) {
        error = "a symbolic link";
        return nullptr;
    }
    if (attributes == noEntry || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = "not a folder";
        return nullptr;
    }
    return std::make_unique<WindowsFolderHandle>(std::move(folder), cleaned);
}

} // namespace platform
