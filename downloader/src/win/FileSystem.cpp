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
    if (win::deleteFile(wide))
        return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

int64_t FileSystem::freeSpace(const std::string &path)
{
    ULARGE_INTEGER available {};
    if (!GetDiskFreeSpaceExW(win::widePath(path).c_str(), &available, nullptr, nullptr))
        return -1;
    return int64_t(available.QuadPart);
}

} // namespace orv::dl
