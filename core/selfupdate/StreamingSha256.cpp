/*
 * Computes SHA-256 over data fed in pieces, holding an OpenSSL digest context that Context frees
 * when it is destroyed.
 */
#include "selfupdate/StreamingSha256.h"

#include <openssl/evp.h>

struct StreamingSha256::Context {
    EVP_MD_CTX *digest = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(digest); }
};

StreamingSha256::StreamingSha256()
    : _context(new Context)
{
    reset();
}

StreamingSha256::~StreamingSha256() = default;

void StreamingSha256::reset()
{
    // Must also run after finishHex before new data is hashed, since a finalized context takes no
    // more input.
    EVP_DigestInit_ex(_context->digest, EVP_sha256(), nullptr);
}

void StreamingSha256::add(const char *data, qint64 size)
{
    EVP_DigestUpdate(_context->digest, data, size_t(size));
}

QByteArray StreamingSha256::finishHex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(_context->digest, digest, &length);
    // toHex gives 64 lowercase characters, the form the lowercased signed hash is compared with.
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}
