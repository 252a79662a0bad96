// The download journal as a crash, a full disk or another program may have left it.
// Oracles: only records whose checksum holds are read, the file is cut after the last good
// one, and opening it again gives the same records.

#include "FuzzSupport.h"

#include "Journal.h"

#include <zlib.h>

#include <cstring>
#include <vector>

using namespace orv::dl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = fuzz::prepareIsolatedProcess() + "/journal";
    const Digest target = sha256("target", 6);
    // With the first byte odd the rest follows a header of this target, so the records are read.
    std::vector<uint8_t> bytes;
    if (size > 0 && (data[0] & 1)) {
        uint8_t header[44];
        std::memcpy(header, "ORVJRNL1", 8);
        std::memcpy(header + 8, target.data(), 32);
        const uint32_t sum = uint32_t(crc32(0, header, 40));
        std::memcpy(header + 40, &sum, 4);
        bytes.assign(header, header + sizeof header);
        bytes.insert(bytes.end(), data + 1, data + size);
    } else {
        bytes.assign(data, data + size);
    }
    fuzz::writeFile(path, bytes.data(), bytes.size());

    std::string error;
    std::vector<Journal::Entry> first;
    {
        Journal journal;
        fuzz::check(journal.open(path, target, error), "a journal opens");
        first = journal.recorded();
        const size_t records = bytes.size() >= 44 ? (bytes.size() - 44) / 12 : 0;
        fuzz::check(first.size() <= records, "no more records than the file holds");
        for (size_t i = 0; i < first.size(); ++i) {
            const uint8_t *record = bytes.data() + 44 + i * 12;
            uint32_t fileIndex, chunkIndex, sum;
            std::memcpy(&fileIndex, record, 4);
            std::memcpy(&chunkIndex, record + 4, 4);
            std::memcpy(&sum, record + 8, 4);
            fuzz::check(sum == uint32_t(crc32(0, record, 8)), "only records whose checksum holds");
            fuzz::check(first[i] == Journal::Entry(fileIndex, chunkIndex), "the record as written");
        }
        fuzz::check(journal.record(7, 9), "a record can be added");
    }
    {
        Journal journal;
        fuzz::check(journal.open(path, target, error), "the journal opens again");
        std::vector<Journal::Entry> expected = first;
        expected.emplace_back(7, 9);
        fuzz::check(journal.recorded() == expected, "the same records and the new one");
        fuzz::check(!journal.wasReset(), "the same target is not reset");
    }
    return 0;
}
