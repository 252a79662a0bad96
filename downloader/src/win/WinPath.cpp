/*
 * Converts paths between the downloader's UTF-8 form with '/' separators and the UTF-16 form with
 * '\' that the wide Windows calls take, and wraps two calls that need care: opening a path without
 * following a reparse point, and deleting a read-only file. widePath is used by every call that
 * hands a path to the system, utf8Path by every path read back from it.
 */
#include "WinPath.h"

namespace orv::dl::win {

std::wstring widePath(const std::string &path)
{
    std::wstring wide;
    if (!path.empty()) {
        // The first call, with no output buffer, returns the number of UTF-16 units needed; zero
        // or less leaves the result empty.
        const int size = MultiByteToWideChar(CP_UTF8, 0, path.data(), int(path.size()), nullptr, 0);
        wide.assign(size_t(size > 0 ? size : 0), L'\0');
        if (size > 0)
            MultiByteToWideChar(CP_UTF8, 0, path.data(), int(path.size()), wide.data(), size);
    }
    // A path with the "\\?\" prefix is passed on unparsed, so its separators must already be
    // backslashes.
    for (wchar_t &c : wide) {
        if (c == L'/')
            c = L'\\';
    }
    // The prefix turns off the folding of "." and ".." parts, so a path holding one keeps the classic form.
    const std::wstring padded = wide + L"\\";
    const bool dotParts = padded.find(L"\\.\\") != std::wstring::npos || padded.find(L"\\..\\") != std::wstring::npos;
    const bool driveAbsolute = wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\';
    // With MAX_PATH at 260, a drive path of 248 or more units gets the prefix; relative and
    // network paths never do.
    if (driveAbsolute && wide.size() >= MAX_PATH - 12 && !dotParts)
        wide = L"\\\\?\\" + wide;
    return wide;
}

std::string utf8(const wchar_t *text, size_t length)
{
    std::string result;
    // An empty input, or a failed conversion, gives an empty string.
    if (length > 0) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
        result.assign(size_t(size > 0 ? size : 0), '\0');
        if (size > 0)
            WideCharToMultiByte(CP_UTF8, 0, text, int(length), result.data(), size, nullptr, nullptr);
    }
    return result;
}

std::string utf8Path(const wchar_t *path, size_t length)
{
    std::string text = utf8(path, length);
    // rfind with position 0 is a starts-with test; the four prefix characters are dropped.
    if (text.rfind("\\\\?\\", 0) == 0)
        text.erase(0, 4);
    for (char &c : text) {
        if (c == '\\')
            c = '/';
    }
    return text;
}

HANDLE openNoFollow(const std::string &path, DWORD access, DWORD disposition, bool wantFolder)
{
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // FILE_FLAG_OPEN_REPARSE_POINT opens the link itself so it can be inspected, and
    // FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder at all.
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | (wantFolder ? FILE_FLAG_BACKUP_SEMANTICS : 0);
    HANDLE handle = CreateFileW(widePath(path).c_str(), access, share, nullptr, disposition, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return handle;
    FILE_ATTRIBUTE_TAG_INFO info {};
    DWORD refusal = ERROR_SUCCESS;
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info))
        refusal = GetLastError();
    else if (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        refusal = ERROR_CANT_ACCESS_FILE;
    else if (bool(info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != wantFolder)
        refusal = wantFolder ? ERROR_DIRECTORY : ERROR_INVALID_PARAMETER;
    // CloseHandle can overwrite the last error, so the refusal is set after it.
    if (refusal != ERROR_SUCCESS) {
        CloseHandle(handle);
        SetLastError(refusal);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

bool deleteFile(const std::wstring &path)
{
    if (DeleteFileW(path.c_str()))
        return true;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Only a denied delete of a read-only file is retried; otherwise the first error is restored,
    // since GetFileAttributesW may have replaced it.
    if (error != ERROR_ACCESS_DENIED || attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(error);
        return false;
    }
    return SetFileAttributesW(path.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)) && DeleteFileW(path.c_str());
}

} // namespace orv::dl::win
