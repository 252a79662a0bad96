#include "selfupdate/ReleaseKey.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// Encodings (y coordinate, sign bit ignored) of the points of order 1, 2, 4 and 8, including
// the non-canonical ones of y = 0 and y = 1.
const char *const smallOrderPoints[] = {
    "0000000000000000000000000000000000000000000000000000000000000000",
    "0100000000000000000000000000000000000000000000000000000000000000",
    "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
    "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
    "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
    "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05",
    "c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a",
};

}

ReleaseKey ReleaseKey::fromHex(const QByteArray &hex)
{
    ReleaseKey key;
    const QByteArray raw = QByteArray::fromHex(hex);
    if (hex.size() == 64 && raw.size() == 32 && !hasSmallOrder(raw))
        key._key = raw;
    return key;
}

bool ReleaseKey::hasSmallOrder(const QByteArray &key)
{
    if (key.size() != 32)
        return true;
    QByteArray y = key;
    y[31] = char(y[31] & 0x7f);
    for (const char *point : smallOrderPoints) {
        if (y == QByteArray::fromHex(point))
            return true;
    }
    return false;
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
    if (!publicKey || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(message.constData()),
                            size_t(message.size()))
        == 1;
}
