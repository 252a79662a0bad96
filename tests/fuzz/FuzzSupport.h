#pragma once
// Shared by the fuzz targets: a private working folder, quiet logging, and a check that
// aborts (so libFuzzer keeps the input) when an oracle fails.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Creates a private temporary folder, points HOME, TMPDIR and the XDG folders at it, and
// silences Qt's message output; returns the folder. The working folder stays as it is, so
// libFuzzer still finds corpus folders given by relative paths.
const std::string &prepareIsolatedProcess();

// Writes bytes to path (replacing it); aborts when that fails.
void writeFile(const std::string &path, const uint8_t *data, size_t size);

// Prints what was expected and aborts.
[[noreturn]] void fail(const char *what);

inline void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

}
