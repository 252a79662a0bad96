#include "platform/SharedLibrary.h"

#include <windows.h>

namespace platform {

void *loadLibrary(const std::string &name, std::string &error)
{
    const std::string fileName = name + ".dll";
    // The program's folder and the system folder only: never the working folder or PATH,
    // where another program could have left a library of the same name.
    HMODULE library = LoadLibraryExA(fileName.c_str(), nullptr,
                                     LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        error = fileName + ": cannot be loaded (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void *>(library);
}

void *libraryFunction(void *library, const char *, unsigned ordinal)
{
    if (!library || ordinal == 0 || ordinal > 0xffff)
        return nullptr;
    return reinterpret_cast<void *>(
        GetProcAddress(static_cast<HMODULE>(library), MAKEINTRESOURCEA(static_cast<WORD>(ordinal))));
}

}
