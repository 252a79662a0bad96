/*
 * Computes SHA-256 digests through OpenSSL EVP, either in one call or piece by piece through
 * Sha256Stream, and converts digests to and from hex text. A Sha256Stream owns one EVP context
 * from construction to destruction; add may be called any number of times before finish.
 */
#include "Sha256.h"

#include <openssl/evp.h>

namespace orv::dl {

Digest sha256(const void *data, size_t size)
{
    Digest digest{};
    unsigned int length = 0;
    EVP_Digest(data, size, digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

std::string toHex(const uint8_t *data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    // Each byte becomes two characters, high nibble first, so byte 0x3c becomes "3c"; the string
    // is sized up front and the loop only overwrites it.
    std::string text(size * 2, '0');
    for (size_t i = 0; i < size; ++i) {
        text[2 * i] = digits[data[i] >> 4];
        text[2 * i + 1] = digits[data[i] & 15];
    }
    return text;
}

static int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool fromHex(const std::string &text, Digest &digest)
{
    // Only exactly 64 characters pass; either letter case is accepted, and a bad character returns
    // false with the earlier digest bytes already overwritten.
    if (text.size() != digest.size() * 2)
        return false;
    for (size_t i = 0; i < digest.size(); ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        // For "a5", high is 10 and low is 5, giving the byte 0xa5.
        digest[i] = uint8_t(high << 4 | low);
    }
    return true;
}

Sha256Stream::Sha256Stream()
    : _context(EVP_MD_CTX_new())
{
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX *>(_context), EVP_sha256(), nullptr);
}

Sha256Stream::~Sha256Stream()
{
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX *>(_context));
}

void Sha256Stream::add(const void *data, size_t size)
{
    EVP_DigestUpdate(static_cast<EVP_MD_CTX *>(_context), data, size);
}

Digest Sha256Stream::finish()
{
    Digest digest{};
    unsigned int length = 0;
    // The context is not initialized again afterwards, so one stream yields one digest.
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX *>(_context), digest.data(), &length);
    return digest;
}

} // namespace orv::dl
