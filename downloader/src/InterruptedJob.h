#pragma once
// The record a job leaves in the game folder's state folder before it changes any game
// file, removed only once the job has completed. While it is there the game may be
// damaged: the files it names may hold a mix of old, new and missing bytes, so nothing
// may call the game ready, and the next update checks those files again instead of
// trusting the installed manifest for them. A kill or a crash leaves it in place.

#include <set>
#include <string>

namespace orv::dl {

class Folder;

class InterruptedJob {
public:
    static constexpr const char *FileName = "interrupted";

    // stateFolder is relative to the open game folder. Adds paths (relative game file paths)
    // to the record, keeping those an earlier interrupted job named; written durably before
    // the caller touches a file.
    static bool record(const Folder &game, const std::string &stateFolder, const std::set<std::string> &paths,
                       std::string &error);
    // True when the folder holds a record; paths receives the files it names.
    static bool read(const Folder &game, const std::string &stateFolder, std::set<std::string> &paths);
    static void clear(const Folder &game, const std::string &stateFolder);
};

} // namespace orv::dl
