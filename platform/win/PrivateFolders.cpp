/*
 * Finds the per-user Windows folders and the running program's own path, returning UTF-8 strings
 * that are empty on any failure. Known folders come from the shell through knownFolder. The
 * private runtime folder is created under local application data with PrivateSecurity's owner-only
 * descriptor, and its path is returned only if isRealFolder then confirms that a plain directory,
 * not a reparse point, stands there.
 */
#include "platform/PrivateFolders.h"
#include "PrivateSecurity.h"
#include "WideText.h"

#include <windows.h>
#include <shlobj.h>
#include <cwchar>

namespace platform {
namespace {

std::string knownFolder(REFKNOWNFOLDERID id)
{
    wchar_t *path = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        result = win::toUtf8(path, wcslen(path));
    // The shell can hand back a buffer even when the call fails, so it is freed on both paths; a
    // null pointer is accepted.
    CoTaskMemFree(path);
    return result;
}

// A real folder (not a junction or link leading elsewhere) that the user can open.
bool isRealFolder(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A cheap first test on the path: missing objects, files and reparse points are rejected
    // before any handle is opened.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)
        || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    // Backup semantics are needed to open a directory at all, and opening the reparse point itself
    // means the handle check judges the object found at the path rather than what a link leads to.
    HANDLE folder = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    const bool real = !win::isReparsePoint(folder);
    CloseHandle(folder);
    return real;
}

}

std::string privateRuntimeFolder()
{
    // The user's local application data is closed to other users; the folder inside it is
    // made with access for this user alone.
    const std::string localData = knownFolder(FOLDERID_LocalAppData);
    if (localData.empty())
        return {};
    const std::string folder = localData + "\\orv-launcher";
    const std::wstring wide = win::toWide(folder);
    win::PrivateSecurity security;
    // An existing folder is accepted, but it keeps whatever access it already has; the private
    // descriptor applies only to a folder made here.
    if (!CreateDirectoryW(wide.c_str(), security.attributes()) && GetLastError() != ERROR_ALREADY_EXISTS)
        return {};
    return isRealFolder(wide) ? folder : std::string();
}

std::string userConfigFolder()
{
    return knownFolder(FOLDERID_RoamingAppData);
}

std::string userDataFolder()
{
    return knownFolder(FOLDERID_LocalAppData);
}

std::string currentExecutablePath()
{
    std::wstring buffer(MAX_PATH, L'\0');
    // A truncated result comes back with a length equal to the buffer size, so the buffer is
    // doubled and the call repeated, 260 then 520 characters and so on, until the length is
    // smaller.
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return win::toUtf8(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}
