/*
 * Maps a path from a request to a regular file under a root. It first refuses NULs, absolute or
 * rooted paths and any ".." part without touching the disk. It then canonicalizes the root and the
 * target, which resolves links, and accepts the target only when the canonical root is its leading
 * part.
 */
#include "SafePath.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

std::string SafePath::resolveFile(const std::string &root, const std::string &relative)
{
    if (root.empty() || relative.empty() || relative.find('\0') != std::string::npos)
        return std::string();
    const fs::path requested(relative);
    if (requested.is_absolute() || requested.has_root_name())
        return std::string();
    for (const auto &part : requested) {
        if (part == "..")
            return std::string();
    }
    std::error_code error;
    const fs::path base = fs::canonical(root, error);
    if (error)
        return std::string();
    const fs::path target = fs::canonical(base / requested, error);
    if (error || !fs::is_regular_file(target, error))
        return std::string();
    // A symbolic link inside the folder may still point out of it.
    const auto mismatch = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    if (mismatch.first != base.end())
        return std::string();
    return target.string();
}
