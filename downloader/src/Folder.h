#pragma once
// The game folder, opened once (one back end per OS). Every path below it is relative, with
// "/" between its parts, and is resolved one part at a time from the open folder without
// following a symbolic link: a part of the way swapped for a link, even while a job runs,
// makes the call fail instead of reaching outside the game folder.

#include "FileSystem.h"

#include <cstdint>
#include <string>

namespace orv::dl {

class Folder {
public:
    Folder() = default;
    ~Folder();
    Folder(Folder &&other) noexcept;
    Folder &operator=(Folder &&other) noexcept;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    // Opens the folder at path, creating it and its parents first (the player's choice of
    // game folder may pass through links; nothing below it may).
    bool open(const std::string &path);
    bool isOpen() const { return _handle != -1; }
    void close();

    // Never follows the last part; a link on the way gives isSymlink and linkOnTheWay.
    FileSystem::Status status(const std::string &relative) const;
    // Creates relative and its parents; refuses to pass through or replace a link.
    bool makeFolders(const std::string &relative, std::string &error) const;
    // Renames within the folder, replacing what is at to (a link there is replaced, not followed).
    bool rename(const std::string &from, const std::string &to) const;
    // Removes a file or a link (true when nothing is there).
    bool removeFile(const std::string &relative) const;
    bool removeEmptyFolder(const std::string &relative) const;
    // Removes relative with everything below it; links inside are removed as links.
    void removeTree(const std::string &relative) const;
    bool sync(const std::string &relative) const;
    int64_t freeSpace() const;  // bytes available, -1 if unknown

private:
    friend class File;
    friend class FolderLock;

    // The open folder that holds the last part of relative (its name goes to name), or -1;
    // missing folders on the way are created when create is set. Close it with closeHandle.
    intptr_t openParent(const std::string &relative, std::string &name, bool create) const;
    static void closeHandle(intptr_t handle);

    intptr_t _handle = -1;
};

} // namespace orv::dl
