#include "Compression.h"

#include <zstd.h>

namespace orv::dl {

std::vector<uint8_t> Compression::compress(const uint8_t *data, size_t size, int level)
{
    std::vector<uint8_t> out(ZSTD_compressBound(size));
    const size_t written = ZSTD_compress(out.data(), out.size(), data, size, level);
    if (ZSTD_isError(written))
        return {};
    out.resize(written);
    return out;
}

std::vector<uint8_t> Compression::compressIfWorthIt(const uint8_t *data, size_t size, int level,
                                                    int minSavingPercent)
{
    std::vector<uint8_t> out = compress(data, size, level);
    if (out.empty() || out.size() * 100 > size * size_t(100 - minSavingPercent))
        return {};
    return out;
}

bool Compression::decompressExact(const uint8_t *data, size_t size, uint8_t *out, size_t expectedSize,
                                  void *context)
{
    const size_t written = context
        ? ZSTD_decompressDCtx(static_cast<ZSTD_DCtx *>(context), out, expectedSize, data, size)
        : ZSTD_decompress(out, expectedSize, data, size);
    return !ZSTD_isError(written) && written == expectedSize;
}

bool Compression::decompressBounded(const uint8_t *data, size_t size, size_t maxSize, std::string &out)
{
    const unsigned long long declared = ZSTD_getFrameContentSize(data, size);
    if (declared == ZSTD_CONTENTSIZE_ERROR || declared == ZSTD_CONTENTSIZE_UNKNOWN || declared > maxSize)
        return false;
    out.resize(size_t(declared));
    const size_t written = ZSTD_decompress(out.data(), out.size(), data, size);
    return !ZSTD_isError(written) && written == declared;
}

size_t Compression::compressBound(size_t size)
{
    return ZSTD_compressBound(size);
}

void *Compression::newDecompressionContext()
{
    return ZSTD_createDCtx();
}

void Compression::freeDecompressionContext(void *context)
{
    ZSTD_freeDCtx(static_cast<ZSTD_DCtx *>(context));
}

} // namespace orv::dl
