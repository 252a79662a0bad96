#pragma once

#include <cstddef>
#include <string>

// Lower-case hexadecimal text of raw bytes (tokens, one-time keys, checksums).
inline std::string toHex(const unsigned char *bytes, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
    }
    return hex;
}
