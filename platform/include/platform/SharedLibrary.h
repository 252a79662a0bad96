#pragma once

#include <string>

namespace platform {

// Loads a library while the program runs instead of when it starts. name is the library's
// base name ("orv-downloader"); the file is this system's form of it ("liborv-downloader.so",
// "orv-downloader.dll"), looked for where the program's own libraries are found: beside the
// program first, never in the working folder. The library stays loaded until the process
// ends, since its threads may call back until then. nullptr when it cannot be loaded, with
// the system's reason in error.
void *loadLibrary(const std::string &name, std::string &error);

// A function of a loaded library: by name here; by its export ordinal on Windows, where a
// library may export its functions by ordinal only. nullptr when the library has none such.
void *libraryFunction(void *library, const char *name, unsigned ordinal);

// The same, as the function's own pointer type; false when the library has none such.
template<typename Function>
bool libraryFunction(void *library, const char *name, unsigned ordinal, Function &function)
{
    function = reinterpret_cast<Function>(libraryFunction(library, name, ordinal));
    return function != nullptr;
}

}
