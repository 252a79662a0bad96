#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The bytes of an answer body: a text made in memory or a slice of a file on disk,
// read piece by piece so that large files are never loaded whole.
class BodySource
{
public:
    BodySource() = default;
    static BodySource fromText(std::string text);
    // A slice of an existing file; an empty source when it cannot be opened.
    static BodySource fromFile(const std::string &path, uint64_t offset, uint64_t length);

    uint64_t size() const { return _size; }
    bool read(uint64_t offset, size_t length, char *out) const;

private:
    struct Storage;
    std::shared_ptr<Storage> _storage;
    uint64_t _size = 0;
};
