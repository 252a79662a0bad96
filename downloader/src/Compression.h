#pragma once
// zstd helpers for chunks and manifests.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orv::dl {

class Compression {
public:
    // Compressed form of data, or empty when compressing saves less than minSavingPercent.
    static std::vector<uint8_t> compressIfWorthIt(const uint8_t *data, size_t size, int level,
                                                  int minSavingPercent);
    static std::vector<uint8_t> compress(const uint8_t *data, size_t size, int level);
    // Decompresses into out, which must hold exactly expectedSize bytes; false on any mismatch.
    static bool decompressExact(const uint8_t *data, size_t size, uint8_t *out, size_t expectedSize,
                                void *context = nullptr);
    // Whole-frame decompression with an upper bound on the result (for manifests). A frame
    // that declares its size gets one buffer of that size only when the limit and the
    // frame's length allow it; for one that does not, the size is first measured by a
    // streaming pass that keeps nothing and stops at the limit. Either way the result is
    // the one-shot decoder's.
    static bool decompressBounded(const uint8_t *data, size_t size, size_t maxSize, std::string &out);
    static size_t compressBound(size_t size);

    static void *newDecompressionContext();
    static void freeDecompressionContext(void *context);
};

} // namespace orv::dl
