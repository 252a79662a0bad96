/*
 * Keeps a file of 12-byte records, each a file index, a chunk index and a CRC-32 of those eight
 * bytes. The records sit behind a 44-byte header holding the magic, the target digest and a CRC-32
 * of the header's first 40 bytes. open compares that header with the one expected for the target:
 * a different or short header resets the file, and a matching one loads records up to the first
 * bad checksum and cuts off the rest. record appends into _pending under _mutex and writes eight
 * records at a time at _end; close writes whatever is left.
 */
#include "Journal.h"

#include "File.h"

#include <zlib.h>

#include <cstring>
#include <utility>

namespace orv::dl {

namespace {

const char magic[] = "ORVJRNL1";
constexpr size_t headerSize = 8 + 32 + 4;
constexpr size_t recordSize = 12;
// 96 bytes, so each write carries eight records.
constexpr size_t batchBytes = 8 * recordSize;

uint32_t checksum(const void *data, size_t size)
{
    return uint32_t(crc32(0, static_cast<const Bytef *>(data), uInt(size)));
}

void put32(uint8_t *out, uint32_t value)
{
    std::memcpy(out, &value, 4);
}

uint32_t get32(const uint8_t *in)
{
    uint32_t value;
    std::memcpy(&value, in, 4);
    return value;
}

} // namespace

bool Journal::open(const std::string &path, const Digest &target, std::string &error)
{
    File file;
    file.open(path, File::Mode::CreateReadWrite);
    return open(std::move(file), path, target, error);
}

bool Journal::open(File file, const std::string &path, const Digest &target, std::string &error)
{
    // Called before the lock is taken: close takes _mutex itself, and it flushes any batch still
    // pending for the previous file.
    close();
    std::lock_guard<std::mutex> lock(_mutex);
    _recorded.clear();
    _pending.clear();
    _wasReset = false;
    uint8_t header[headerSize];
    std::memcpy(header, magic, 8);
    std::memcpy(header + 8, target.data(), 32);
    put32(header + 40, checksum(header, 40));

    _file = std::move(file);
    const bool existed = _file.isOpen() && _file.size() > 0;
    if (!_file.isOpen()) {
        error = "cannot open the download journal " + path + ": " + File::lastError();
        return false;
    }
    const int64_t size = _file.size();
    uint8_t current[headerSize];
    const bool sameTarget = existed && size >= int64_t(headerSize) && _file.readAt(0, current, headerSize)
        && std::memcmp(current, header, headerSize) == 0;
    if (!sameTarget) {
        // Only a file that already had content counts as a reset; a newly created empty journal
        // does not.
        _wasReset = existed;
        if (!_file.truncate(0) || !_file.writeAt(0, header, headerSize) || !_file.sync()) {
            error = "cannot write the download journal " + path + ": " + File::lastError();
            _file.close();
            return false;
        }
        _end = headerSize;
        return true;
    }
    // Trailing bytes short of a whole record are left out of count: 44 + 30 bytes gives two
    // records, and the last 6 bytes are cut by the truncate below.
    const size_t count = size_t(size - int64_t(headerSize)) / recordSize;
    std::vector<uint8_t> records(count * recordSize);
    if (count && !_file.readAt(headerSize, records.data(), records.size())) {
        error = "cannot read the download journal " + path;
        _file.close();
        return false;
    }
    size_t valid = 0;
    for (; valid < count; ++valid) {
        const uint8_t *record = records.data() + valid * recordSize;
        if (checksum(record, 8) != get32(record + 8))
            break;
        _recorded.emplace_back(get32(record), get32(record + 4));
    }
    // Cut a torn tail so new records follow the last good one.
    _end = headerSize + valid * recordSize;
    _file.truncate(_end);
    return true;
}

bool Journal::record(uint32_t file, uint32_t chunk)
{
    uint8_t record[recordSize];
    put32(record, file);
    put32(record + 4, chunk);
    put32(record + 8, checksum(record, 8));
    std::lock_guard<std::mutex> lock(_mutex);
    _pending.insert(_pending.end(), record, record + recordSize);
    // Flushes when the eighth record brings _pending to 96 bytes. A failed write keeps _pending,
    // so the next record retries the whole batch at the same _end.
    return _pending.size() < batchBytes || flushLocked();
}

bool Journal::flushLocked()
{
    if (!_file.isOpen() || !_file.writeAt(_end, _pending.data(), _pending.size()))
        return false;
    _end += _pending.size();
    _pending.clear();
    return true;
}

void Journal::close()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_pending.empty())
        flushLocked();
    _pending.clear();
    _file.close();
}

} // namespace orv::dl
