#pragma once
// Content-defined chunking with a gear rolling hash: cut points depend on the bytes
// around them, so an edit moves only the chunks it touches and the rest of a file
// keeps its chunks (and their hashes) from one build to the next.

#include <cstddef>
#include <cstdint>

namespace orv::dl {

class Chunker {
public:
    static constexpr size_t MinSize = 16 * 1024;
    static constexpr size_t AverageSize = 64 * 1024;
    static constexpr size_t MaxSize = 256 * 1024;

    // Length of the next chunk at the start of data. available must be at least
    // MaxSize unless data holds the rest of the file.
    static size_t cut(const uint8_t *data, size_t available);
};

} // namespace orv::dl
