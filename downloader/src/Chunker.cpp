#include "Chunker.h"

#include <array>

namespace orv::dl {

namespace {

// A fixed table of pseudo-random 64-bit values (splitmix64 of the byte), so every
// publisher and every client cut at the same points.
constexpr std::array<uint64_t, 256> makeGearTable()
{
    std::array<uint64_t, 256> table{};
    uint64_t state = 0x6f72762d67656172ull;
    for (auto &entry : table) {
        state += 0x9e3779b97f4a7c15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        entry = z ^ (z >> 31);
    }
    return table;
}

constexpr std::array<uint64_t, 256> gear = makeGearTable();

// Normalised chunking: a stricter mask before the average size and a looser one
// after it keeps chunk sizes close to the average.
constexpr uint64_t strictMask = 0x0d89a44897800000ull; // 17 bits set
constexpr uint64_t looseMask = 0x05003386b3000000ull;  // 14 bits set

} // namespace

size_t Chunker::cut(const uint8_t *data, size_t available)
{
    if (available <= MinSize)
        return available;
    const size_t limit = available < MaxSize ? available : MaxSize;
    const size_t normal = limit < AverageSize ? limit : AverageSize;
    uint64_t hash = 0;
    size_t i = MinSize;
    for (; i < normal; ++i) {
        hash = (hash << 1) + gear[data[i]];
        if (!(hash & strictMask))
            return i + 1;
    }
    for (; i < limit; ++i) {
        hash = (hash << 1) + gear[data[i]];
        if (!(hash & looseMask))
            return i + 1;
    }
    return limit;
}

} // namespace orv::dl
