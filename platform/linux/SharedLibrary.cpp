#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

void *loadLibrary(const std::string &name, std::string &error)
{
    // A bare file name: the loader searches the program's run path ($ORIGIN, beside it) as for
    // the libraries it was linked with, and a library already loaded under this name is reused.
    const std::string fileName = "lib" + name + ".so";
    void *library = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *reason = dlerror();
        error = reason ? reason : fileName + ": cannot be loaded";
    }
    return library;
}

void *libraryFunction(void *library, const char *name, unsigned)
{
    return library ? dlsym(library, name) : nullptr;
}

}
