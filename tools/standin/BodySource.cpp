/*
 * Holds an answer body as either an in-memory string or an open file plus a slice start, kept
 * behind a shared_ptr so that copies read the same storage. read serves any span within the size,
 * from the string by memcpy or by seeking to the slice start plus offset.
 */
#include "BodySource.h"

#include <cstring>
#include <fstream>

struct BodySource::Storage
{
    std::string text;
    std::ifstream file;
    uint64_t fileOffset = 0;
};

BodySource BodySource::fromText(std::string text)
{
    BodySource source;
    source._storage = std::make_shared<Storage>();
    source._size = text.size();
    source._storage->text = std::move(text);
    return source;
}

BodySource BodySource::fromFile(const std::string &path, uint64_t offset, uint64_t length)
{
    BodySource source;
    auto storage = std::make_shared<Storage>();
    storage->file.open(path, std::ios::binary);
    // On failure the source has no storage and size 0, so every read returns false.
    if (!storage->file)
        return source;
    storage->fileOffset = offset;
    source._storage = std::move(storage);
    source._size = length;
    return source;
}

bool BodySource::read(uint64_t offset, size_t length, char *out) const
{
    // Rejects any span past the declared size. A file slice's size is not checked against the file
    // itself; a short read returns false instead.
    if (!_storage || offset + length > _size)
        return false;
    if (!_storage->file.is_open()) {
        std::memcpy(out, _storage->text.data() + offset, length);
        return true;
    }
    // One answer is written by one thread, so the stream needs no lock.
    _storage->file.seekg(static_cast<std::streamoff>(_storage->fileOffset + offset));
    _storage->file.read(out, static_cast<std::streamsize>(length));
    return static_cast<size_t>(_storage->file.gcount()) == length;
}
