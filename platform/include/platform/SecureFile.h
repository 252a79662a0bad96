#pragma once

#include <optional>
#include <string>

namespace platform {

// Replaces a file with one that only the current user may read, all at once: a reader sees
// the old content or the new, never a part. Refuses a symbolic link or a file of another
// user at the path. Returns false when the file cannot be written.
bool writePrivateFileNoFollow(const std::string &path, const std::string &bytes);

// Reads a whole file without following a symbolic link at the path.
std::optional<std::string> readFileNoFollow(const std::string &path);

}
