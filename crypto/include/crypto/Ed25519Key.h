#pragma once
// Checks on an Ed25519 public key before anything is verified with it. A key of small
// order (the all-zero key among them) lets forged signatures pass for some messages,
// and a non-canonical or off-curve encoding is never what a real key generator writes.

#include <cstdint>

namespace orv::crypto {

class Ed25519Key {
public:
    // True when the 32 bytes encode, canonically, a point of the curve whose order is not
    // small (its eightfold multiple is not the neutral point).
    static bool isUsable(const uint8_t *key);
};

} // namespace orv::crypto
