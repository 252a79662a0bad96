#pragma once
// An open file (one back end per OS). Never follows a symbolic link in its last part; opened
// through a Folder, no part of the way is followed either.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orv::dl {

class Folder;

class File {
public:
    // CreateNewPrivate makes a file that must not exist yet (not even as a link), readable
    // and writable by its owner only.
    enum class Mode { Read, ReadWrite, CreateReadWrite, CreateNewPrivate };

    File() = default;
    ~File();
    File(File &&other) noexcept;
    File &operator=(File &&other) noexcept;
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    bool open(const std::string &path, Mode mode);
    // Opens relative below folder, never through a symbolic link (see Folder).
    bool open(const Folder &folder, const std::string &relative, Mode mode);
    bool isOpen() const { return _handle >= 0; }
    void close();

    // Full reads and writes at an offset (loops over short transfers); false on error.
    bool readAt(uint64_t offset, void *data, size_t size) const;
    bool writeAt(uint64_t offset, const void *data, size_t size) const;
    int64_t size() const;
    bool truncate(uint64_t size) const;
    bool sync() const;
    // Starts writing a written range to the disk without waiting for it (size 0 = to the
    // end of the file), so a later sync has little left to do.
    void startWriteback(uint64_t offset, uint64_t size) const;
    bool setExecutable(bool executable) const;
    // Tells the OS the file will be read from start to end.
    void adviseSequential() const;

    // The OS error text of the last failed call on this thread, and whether it was "disk full".
    static std::string lastError();
    static bool lastErrorWasDiskFull();

private:
    int _handle = -1;
};

} // namespace orv::dl
