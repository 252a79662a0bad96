#pragma once
// Append-only record of the chunks already written into the staged files of one
// target build, so an interrupted job resumes where it stopped. Each record carries
// its own checksum; a torn or damaged tail is ignored. A record is only a hint:
// resume re-reads and re-hashes every recorded chunk before trusting it, so a record
// that reached the disk before its data cannot mark bad data as good.

#include "File.h"
#include "Sha256.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace orv::dl {

class Journal {
public:
    using Entry = std::pair<uint32_t, uint32_t>;  // file index, chunk index in that file

    ~Journal() { close(); }

    // Takes over the journal file the caller opened (created if new) at path; a journal of
    // another target is discarded (reported through wasReset so the caller drops that
    // target's staged files).
    bool open(File file, const std::string &path, const Digest &target, std::string &error);
    bool open(const std::string &path, const Digest &target, std::string &error);
    bool wasReset() const { return _wasReset; }
    const std::vector<Entry> &recorded() const { return _recorded; }

    // Records are written in small batches (a crash loses at most the last batch, whose
    // chunks are then fetched again).
    bool record(uint32_t file, uint32_t chunk);
    void close();

private:
    std::mutex _mutex;
    bool flushLocked();

    File _file;
    uint64_t _end = 0;
    std::vector<uint8_t> _pending;
    bool _wasReset = false;
    std::vector<Entry> _recorded;
};

} // namespace orv::dl
