#pragma once
// An exclusive advisory lock on a file, held while a job works on a game folder, so a
// second job (in this process or another) on the same folder is refused.

#include <string>

namespace orv::dl {

class Folder;

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool tryLock(const std::string &lockFile);
    bool tryLock(const Folder &folder, const std::string &relative);
    void unlock();

private:
    bool lockOpened();

    int _handle = -1;
};

} // namespace orv::dl
