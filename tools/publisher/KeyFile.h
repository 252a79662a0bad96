#pragma once
// Writes the studio's private signing key: a new file only its owner can read, never
// through a symbolic link, and an existing key is replaced only when asked to.

#include <string>

namespace orv::publish {

class KeyFile {
public:
    static bool write(const std::string &path, const std::string &pem, bool replace, std::string &error);
};

} // namespace orv::publish
