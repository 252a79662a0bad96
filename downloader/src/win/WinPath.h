#pragma once
// Paths and handles of the Windows back end: the downloader speaks UTF-8 with '/' separators,
// the wide Windows calls take UTF-16, and the neutral classes keep a handle in an int.

#include <cstdint>
#include <string>
#include <windows.h>

namespace orv::dl::win {

// The wide form of a path, with '\' separators; an absolute path too long for the classic
// calls gets the "\\?\" prefix that lifts the limit.
std::wstring widePath(const std::string &path);
std::string utf8(const wchar_t *text, size_t length);
// The UTF-8 form of a path the system gave, with '/' separators and no "\\?\" prefix.
std::string utf8Path(const wchar_t *path, size_t length);

// Kernel handles fit in 32 bits on 32- and 64-bit Windows alike (the system keeps them so for
// interoperability), and a real one is never negative: an int holds one, -1 being "none".
inline int handleToInt(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? -1 : static_cast<int>(reinterpret_cast<intptr_t>(handle));
}

inline HANDLE intToHandle(int handle)
{
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle));
}

// Opens path itself, never what a reparse point there leads to; refuses a reparse point and,
// when wantFolder is false, a folder (and the other way round).
HANDLE openNoFollow(const std::string &path, DWORD access, DWORD disposition, bool wantFolder);

// The path a folder handle of the Windows Folder (its own, or what Folder::openParent gives)
// stands for: the Windows Folder works by path.
const std::string &pathOfFolderHandle(intptr_t handle);

// Deletes a file even when it carries the read-only attribute, as unlinking does elsewhere.
bool deleteFile(const std::wstring &path);

} // namespace orv::dl::win
