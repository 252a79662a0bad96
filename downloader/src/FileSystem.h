#pragma once
// The few path operations the downloader and the publisher need (one back end per OS); the
// game folder's own files go through Folder.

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
        bool linkOnTheWay = false;  // a folder on the way is a symbolic link (Folder::status)
        uint64_t size = 0;
    };

    static std::string executableFolder();
    static std::string absolutePath(const std::string &path);
    static Status status(const std::string &path);  // never follows a final symbolic link
    // Creates path and its parents (the player's choice of game folder may pass through links).
    static bool makePath(const std::string &path);
    static bool renameReplacing(const std::string &from, const std::string &to);
    static bool removeFile(const std::string &path);
    // Bytes available to this user on the disk that holds path (an existing folder), -1 if unknown.
    static int64_t freeSpace(const std::string &path);
};

} // namespace orv::dl
