#include "../FileSystem.h"
#include "WinPath.h"

#include <vector>

namespace orv::dl {

namespace {

bool isAbsolute(const std::string &path)
{
    const bool driveAbsolute = path.size() > 2 && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
    const bool network = path.size() > 1 && (path[0] == '/' || path[0] == '\\') && (path[1] == '/' || path[1] == '\\');
    return driveAbsolute || network;
}

// The parts of a relative path, split at either separator, empty parts left out.
std::vector<std::string> partsOf(const std::string &relative)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : relative + '/') {
        if (c != '/' && c != '\\') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    return parts;
}

// Deletes a file even when it carries the read-only attribute, as unlinking does elsewhere.
bool deleteFile(const std::wstring &path)
{
    if (DeleteFileW(path.c_str()))
        return true;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (error != ERROR_ACCESS_DENIED || attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(error);
        return false;
    }
    return SetFileAttributesW(path.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)) && DeleteFileW(path.c_str());
}

} // namespace

std::string FileSystem::executableFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()))) == path.size())
        path.resize(path.size() * 2);
    if (length == 0)
        return ".";
    const std::string text = win::utf8Path(path.data(), length);
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? "." : text.substr(0, slash);
}

std::string FileSystem::absolutePath(const std::string &path)
{
    if (isAbsolute(path))
        return path;
    const std::wstring wide = win::widePath(path.empty() ? "." : path);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    return length == 0 || length >= size ? path : win::utf8Path(full.data(), length);
}

// Reparse points (symbolic links, junctions, mount points) count as links; the attributes are
// those of the reparse point itself, never of what it leads to.
FileSystem::Status FileSystem::status(const std::string &path)
{
    Status result;
    WIN32_FILE_ATTRIBUTE_DATA info {};
    if (!GetFileAttributesExW(win::widePath(path).c_str(), GetFileExInfoStandard, &info))
        return result;
    result.exists = true;
    result.isSymlink = info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
    result.isDirectory = !result.isSymlink && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    result.isRegular = !result.isSymlink && !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
    result.size = (uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return result;
}

bool FileSystem::makePath(const std::string &path)
{
    // Parents are tried one by one; a drive or a share root refuses creation, which is fine
    // as long as the whole path is a folder in the end (links on the way are followed).
    std::string partial;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || ((path[i] == '/' || path[i] == '\\') && i > 0)) {
            partial = path.substr(0, i);
            CreateDirectoryW(win::widePath(partial).c_str(), nullptr);
        }
    }
    const DWORD attributes = GetFileAttributesW(win::widePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileSystem::makeFolders(const std::string &root, const std::string &relative, std::string &error)
{
    std::string path = root;
    for (const std::string &part : partsOf(relative)) {
        path += "/" + part;
        Status current = status(path);
        if (!current.exists && !CreateDirectoryW(win::widePath(path).c_str(), nullptr)
            && GetLastError() != ERROR_ALREADY_EXISTS) {
            error = "cannot create the folder " + path;
            return false;
        }
        if (!current.exists)
            current = status(path);
        if (current.isSymlink) {
            error = "refusing to write through the link or junction " + path;
            return false;
        }
        if (!current.isDirectory) {
            error = "a file is in the way of the folder " + path;
            return false;
        }
    }
    return true;
}

bool FileSystem::isFreeOfLinks(const std::string &root, const std::string &relative)
{
    std::string path = root;
    for (const std::string &part : partsOf(relative)) {
        path += "/" + part;
        const Status current = status(path);
        if (current.isSymlink)
            return false;
        if (!current.exists)
            return true;  // nothing below a missing part can be a link
    }
    return true;
}

// Replaces the target in one step and returns only once the change is on the disk.
bool FileSystem::renameReplacing(const std::string &from, const std::string &to)
{
    return MoveFileExW(win::widePath(from).c_str(), win::widePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        != 0;
}

bool FileSystem::removeFile(const std::string &path)
{
    const std::wstring wide = win::widePath(path);
    if (deleteFile(wide))
        return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool FileSystem::removeEmptyFolder(const std::string &path)
{
    return RemoveDirectoryW(win::widePath(path).c_str()) != 0;
}

void FileSystem::removeTree(const std::string &path)
{
    const std::wstring folder = win::widePath(path);
    const Status top = status(path);
    if (top.isSymlink) {
        // A link given as the tree: the link goes, what it leads to stays.
        if (!RemoveDirectoryW(folder.c_str()))
            deleteFile(folder);
        return;
    }
    WIN32_FIND_DATAW entry {};
    HANDLE search = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring child = folder + L"\\" + name;
            const DWORD attributes = entry.dwFileAttributes;
            // A junction or folder link is removed itself; what it leads to is never entered.
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
                removeTree(win::utf8Path(child.data(), child.size()));
            else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryW(child.c_str());
            else
                deleteFile(child);
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

bool FileSystem::syncFolder(const std::string &path)
{
    HANDLE folder = win::openNoFollow(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, true);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    // Folder entries are committed by the file system's journal, and renames are made with
    // write-through; where a folder handle cannot be flushed there is nothing left to wait for.
    const bool flushed = FlushFileBuffers(folder) || GetLastError() == ERROR_ACCESS_DENIED
        || GetLastError() == ERROR_INVALID_FUNCTION || GetLastError() == ERROR_INVALID_PARAMETER;
    CloseHandle(folder);
    return flushed;
}

int64_t FileSystem::freeSpace(const std::string &path)
{
    ULARGE_INTEGER available {};
    if (!GetDiskFreeSpaceExW(win::widePath(path).c_str(), &available, nullptr, nullptr))
        return -1;
    return int64_t(available.QuadPart);
}

} // namespace orv::dl
