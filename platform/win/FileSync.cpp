/*
 * Flushes a file's written data to disk through a fresh handle; syncing a folder does nothing and
 * reports success.
 */
#include "platform/FileSync.h"

#include <windows.h>

#include <string>

namespace platform {

namespace {

std::wstring widen(const std::string &text)
{
    // Length -1 makes the count include the terminating null, which the converted string then
    // holds and pop_back drops; a failed conversion gives an empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(length > 0 ? size_t(length) : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
    if (!wide.empty())
        wide.pop_back();
    return wide;
}

}

bool syncFile(const std::string &path)
{
    // Only an existing file is opened, with write access because FlushFileBuffers requires it.
    HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = FlushFileBuffers(file) != 0;
    CloseHandle(file);
    return ok;
}

bool syncFolder(const std::string &)
{
    // NTFS journals its metadata; MoveFileEx with MOVEFILE_WRITE_THROUGH covers the renames.
    return true;
}

}
