#pragma once
// Whether the test runs under Wine, for the few checks where Wine's file system or tables
// cannot behave as Windows does (noted at each use).

#include <windows.h>

namespace orvtest {

inline bool underWine()
{
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

}
