#pragma once

#include <optional>
#include <string>

namespace platform {

// Replaces the content of a file that only the current user may read; refuses to
// follow a symbolic link at the path. Returns false when the file cannot be written.
bool writePrivateFileNoFollow(const std::string &path, const std::string &bytes);

// Reads a whole file without following a symbolic link at the path.
std::optional<std::string> readFileNoFollow(const std::string &path);

}
