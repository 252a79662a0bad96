#pragma once

#include <string>

namespace platform {

// Puts a file's content on the disk before it returns, so that a rename that follows cannot
// survive a power loss without the data it names.
bool syncFile(const std::string &path);

// Puts a folder's entries (renames, new and removed names) on the disk. Where the system
// offers no such call it succeeds without doing anything.
bool syncFolder(const std::string &path);

}
