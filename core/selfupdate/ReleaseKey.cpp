/*
 * Turns the built-in hex key into a 32-byte Ed25519 public key and checks release signatures with
 * OpenSSL. A key that fails any test in fromHex stays empty, and verify then refuses every
 * signature.
 */
#include "selfupdate/ReleaseKey.h"

#include "crypto/Ed25519Key.h"

#include <openssl/evp.h>

#include <memory>

ReleaseKey ReleaseKey::fromHex(const QByteArray &hex)
{
    ReleaseKey key;
    const QByteArray raw = QByteArray::fromHex(hex);
    // QByteArray::fromHex skips characters that are not hex, so both lengths are checked: 64
    // characters containing a stray one decode to fewer than 32 bytes.
    if (hex.size() == 64 && raw.size() == 32
        && orv::crypto::Ed25519Key::isUsable(reinterpret_cast<const uint8_t *>(raw.constData())))
        key._key = raw;
    return key;
}

bool ReleaseKey::verify(const QByteArray &message, const QByteArray &signature) const
{
    if (!isValid() || signature.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(_key.constData()),
                                    size_t(_key.size())),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so initialization gets none and verification is done in
    // one call.
    if (!publicKey || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return false;
    // Only 1 means a valid signature; any other result is a mismatch or an error.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(message.constData()),
                            size_t(message.size()))
        == 1;
}
