#include "Compression.h"

#include <zstd.h>

#include <algorithm>
#include <memory>
#include <vector>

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

namespace {

// The densest zstd block is an RLE block: 3 header bytes and 1 byte that stands for up to
// 128 KiB. No frame can therefore produce more than this many bytes per input byte, which
// bounds what a frame's declared size may honestly claim.
constexpr uint64_t maxExpansion = 128 * 1024 / 4;

// The number of bytes the frames decode to, found by decoding them through one small buffer
// that keeps nothing. False past the limit, on damaged input, or when the input ends inside
// a frame.
bool measureDecodedSize(const uint8_t *data, size_t size, size_t limit, size_t &total)
{
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context)
        return false;
    std::vector<uint8_t> window(ZSTD_DStreamOutSize());
    ZSTD_inBuffer input{data, size, 0};
    total = 0;
    size_t pending = 1;
    while (input.pos < input.size || pending != 0) {
        ZSTD_outBuffer output{window.data(), window.size(), 0};
        const size_t before = input.pos;
        pending = ZSTD_decompressStream(context.get(), &output, &input);
        if (ZSTD_isError(pending))
            return false;
        total += output.pos;
        if (total > limit)
            return false;  // more output than the caller allows
        if (output.pos == 0 && input.pos == before)
            return false;  // the input ends inside a frame
    }
    return true;
}

} // namespace

bool Compression::decompressBounded(const uint8_t *data, size_t size, size_t maxSize, std::string &out)
{
    out.clear();
    const unsigned long long declared = ZSTD_getFrameContentSize(data, size);
    if (declared == ZSTD_CONTENTSIZE_ERROR)
        return false;
    const uint64_t possible = uint64_t(size) * maxExpansion;
    size_t expected = 0;
    if (declared == ZSTD_CONTENTSIZE_UNKNOWN) {
        // The size is found first, so that the result comes from the one-shot decoder as well:
        // the streaming one lets some damaged blocks through as empty.
        if (!measureDecodedSize(data, size, size_t(std::min<uint64_t>(maxSize, possible)), expected))
            return false;
    } else {
        // Nothing is allocated for a size the limit or the frame's own bytes cannot account for.
        if (declared > maxSize || declared > possible)
            return false;
        expected = size_t(declared);
    }
    out.resize(expected);
    const size_t written = ZSTD_decompress(out.data(), out.size(), data, size);
    if (ZSTD_isError(written) || written != expected) {
        out.clear();
        return false;
    }
    return true;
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
