#pragma once
// The few folder operations the downloader needs (one back end per OS).

#include <cstdint>
#include <string>

namespace orv::dl {

class FileSystem {
public:
    struct Status {
        bool exists = false;
        bool isRegular = false;
        bool isDirectory = false;
        bool isSymlink = false;
        uint64_t size = 0;
    };

    static std::string executableFolder();
    static std::string absolutePath(const std::string &path);
    static Status status(const std::string &path);  // never follows a final symbolic link
    // Creates path and its parents (the player's choice of game folder may pass through links).
    static bool makePath(const std::string &path);
    // Creates root/relative (and its parents) refusing to pass through symbolic links.
    static bool makeFolders(const std::string &root, const std::string &relative, std::string &error);
    // True when no existing component of relative (below root) is a symbolic link.
    static bool isFreeOfLinks(const std::string &root, const std::string &relative);
    static bool renameReplacing(const std::string &from, const std::string &to);
    static bool removeFile(const std::string &path);
    static bool removeEmptyFolder(const std::string &path);
    static void removeTree(const std::string &path);
    static bool syncFolder(const std::string &path);
    static int64_t freeSpace(const std::string &path);  // bytes available, -1 if unknown
};

} // namespace orv::dl
