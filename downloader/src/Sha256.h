#pragma once
// SHA-256 through OpenSSL EVP (uses the CPU's SHA extensions where present).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orv::dl {

using Digest = std::array<uint8_t, 32>;

Digest sha256(const void *data, size_t size);
std::string toHex(const uint8_t *data, size_t size);
inline std::string toHex(const Digest &digest) { return toHex(digest.data(), digest.size()); }
bool fromHex(const std::string &text, Digest &digest);

// Incremental hashing of a stream (a whole manifest or pack file).
class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream &) = delete;
    Sha256Stream &operator=(const Sha256Stream &) = delete;
    void add(const void *data, size_t size);
    Digest finish();

private:
    void *_context;
};

} // namespace orv::dl
