#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A folder opened once, refusing a symbolic link at its own path; everything below it is
// reached through the open folder, one part at a time, and a symbolic link on the way is
// never followed. A folder swapped for a link after opening cannot redirect any call.
// Paths below the folder are relative, with "/" between their parts.
class FolderHandle {
public:
    virtual ~FolderHandle() = default;

    // Null (and error set) when path is missing, not a folder, or a symbolic link.
    static std::unique_ptr<FolderHandle> open(const std::string &path, std::string &error);

    // True when relative names a regular file (not a link) below the folder.
    virtual bool isRegularFile(const std::string &relative) const = 0;
    // Every file and symbolic link below the folder, depth first in directory order; folders
    // are entered, links never. Names that start with a dot are left out with their contents
    // unless includeHidden.
    virtual std::vector<std::string> listFiles(bool includeHidden) const = 0;
    // Bytes the folder's contents take on the disk (links counted as themselves).
    virtual uint64_t sizeOnDisk() const = 0;
    // Removes one file or link; false when it is not there or a part of the way is a link.
    virtual bool removeFile(const std::string &relative) const = 0;
    // Removes everything below the folder, then the folder itself if it is still at the path
    // it was opened from. Links are removed as links. False when anything stayed.
    virtual bool removeAll() const = 0;
};

} // namespace platform
