/*
 * Reads and writes files without following a link or junction at the path. openRegularNoFollow
 * opens the path itself, then rejects reparse points and folders by checking the open handle. The
 * writer truncates and writes in chunks, and only a newly created file gets PrivateSecurity's
 * owner-only access. The reader collects the whole content in 4 KiB reads.
 */
#include "platform/SecureFile.h"
#include "PrivateSecurity.h"
#include "WideText.h"

#include <algorithm>
#include <windows.h>

namespace platform {
namespace {

// Opens the file itself, never what a reparse point at the path leads to, and refuses
// reparse points and folders.
HANDLE openRegularNoFollow(const std::string &path, DWORD access, DWORD disposition, SECURITY_ATTRIBUTES *security)
{
    // Only reading is shared, so no other handle can write to or delete the file while it is open.
    HANDLE file = CreateFileW(win::toWide(path).c_str(), access, FILE_SHARE_READ, security, disposition,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return file;
    BY_HANDLE_FILE_INFORMATION info {};
    if (win::isReparsePoint(file) || !GetFileInformationByHandle(file, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

}

bool writePrivateFileNoFollow(const std::string &path, const std::string &bytes)
{
    win::PrivateSecurity security;
    // Opened without truncation: a reparse point found at the path is refused untouched.
    HANDLE file = openRegularNoFollow(path, GENERIC_WRITE, OPEN_ALWAYS, security.attributes());
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // The file pointer starts at 0, so this empties the file only after the checks have passed; an
    // existing file keeps its old access.
    bool ok = SetEndOfFile(file) != 0;
    size_t written = 0;
    while (ok && written < bytes.size()) {
        // Each write is capped at 2^30 bytes to fit a DWORD, so 3 GiB takes three writes.
        // Requiring put > 0 stops a write that makes no progress from looping forever.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, 1u << 30));
        DWORD put = 0;
        ok = WriteFile(file, bytes.data() + written, chunk, &put, nullptr) && put > 0;
        written += put;
    }
    // CloseHandle comes first, so the handle is closed even when writing failed.
    return CloseHandle(file) && ok;
}

std::optional<std::string> readFileNoFollow(const std::string &path)
{
    HANDLE file = openRegularNoFollow(path, GENERIC_READ, OPEN_EXISTING, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string content;
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        // A read error throws away what was read so far; a read of 0 bytes marks the end of the
        // file.
        if (!ReadFile(file, buffer, sizeof(buffer), &got, nullptr)) {
            CloseHandle(file);
            return std::nullopt;
        }
        if (got == 0)
            break;
        content.append(buffer, got);
    }
    CloseHandle(file);
    return content;
}

}
