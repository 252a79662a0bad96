// Bounded decompression of a manifest. Oracles: the result never exceeds the limit, it
// matches what the reference one-shot decoder makes of the same bytes, and it survives a
// round trip through the compressor.

#include "FuzzSupport.h"

#include "Compression.h"

#include <zstd.h>

using namespace orv::dl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the caller's limit, from 0 to 32 MiB, so the limit is hit often.
    const size_t limit = size_t(data[0]) * size_t(data[0]) * 512;
    std::string out;
    if (!Compression::decompressBounded(data + 1, size - 1, limit, out)) {
        fuzz::check(out.empty() || out.size() <= limit, "a refusal leaves nothing past the limit");
        return 0;
    }
    fuzz::check(out.size() <= limit, "no more than the limit");
    std::string reference(out.size(), '\0');
    const size_t written = ZSTD_decompress(reference.data(), reference.size(), data + 1, size - 1);
    fuzz::check(!ZSTD_isError(written) && written == out.size() && reference == out,
                "the same bytes as the reference decoder");
    const std::vector<uint8_t> packed = Compression::compress(reinterpret_cast<const uint8_t *>(out.data()), out.size(), 1);
    std::string again;
    fuzz::check(Compression::decompressBounded(packed.data(), packed.size(), out.size(), again) && again == out,
                "a round trip through the compressor");
    return 0;
}
