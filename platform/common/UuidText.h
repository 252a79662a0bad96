#pragma once
// A random (version 4) UUID in its usual lower-case text form, from 16 random bytes; no
// allocation, so a crash handler may use it.

#include <cstddef>

namespace platform {

inline void formatRandomUuid(unsigned char (&bytes)[16], char (&out)[40])
{
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    static const char hex[] = "0123456789abcdef";
    size_t at = 0;
    for (size_t i = 0; i < sizeof(bytes); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out[at++] = '-';
        out[at++] = hex[bytes[i] >> 4];
        out[at++] = hex[bytes[i] & 0xf];
    }
    out[at] = '\0';
}

}
