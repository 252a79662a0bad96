#pragma once

#include <string>

// Turns a path taken from a request into a file below a served folder, refusing anything
// that would leave it ("..", absolute paths, links pointing outside).
class SafePath
{
public:
    // The regular file under `root` that `relative` names; empty when there is none or
    // when it lies outside `root`.
    static std::string resolveFile(const std::string &root, const std::string &relative);
};
