#pragma once
// A junction made the way any user can on Windows (no privilege needed, unlike symbolic
// links). Wine has no junctions: the call fails there and tests fall back to a folder link
// that the build makes (MakeFolderLink.cmake).

#include <cstring>
#include <string>
#include <vector>
#include <windows.h>
#include <winioctl.h>

namespace orvtest {

// Makes link (a new, empty folder) a junction leading to the absolute folder target.
inline bool makeJunction(const std::string &link, const std::string &target)
{
    if (!CreateDirectoryA(link.c_str(), nullptr))
        return false;
    HANDLE handle = CreateFileA(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    std::wstring substitute = L"\\??\\";
    for (char c : target)
        substitute += wchar_t(c == '/' ? '\\' : c);
    const USHORT nameBytes = USHORT(substitute.size() * sizeof(wchar_t));
    // Header, then the substitute name and an empty print name, each with its terminator.
    std::vector<unsigned char> buffer(16 + nameBytes + 4, 0);
    auto put16 = [&buffer](size_t at, USHORT value) { std::memcpy(&buffer[at], &value, 2); };
    const ULONG tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(&buffer[0], &tag, 4);
    put16(4, USHORT(buffer.size() - 8));
    put16(8, 0);
    put16(10, nameBytes);
    put16(12, USHORT(nameBytes + 2));
    put16(14, 0);
    std::memcpy(&buffer[16], substitute.data(), nameBytes);
    DWORD returned = 0;
    const bool made = handle != INVALID_HANDLE_VALUE
        && DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(), DWORD(buffer.size()), nullptr, 0, &returned, nullptr);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    if (!made)
        RemoveDirectoryA(link.c_str());
    return made;
}

}
