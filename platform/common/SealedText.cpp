/*
 * Seals and opens short text with AES-256-GCM through OpenSSL's EVP interface. seal draws a random
 * nonce, lays out nonce, ciphertext and tag in one buffer, and base64-encodes it behind the
 * prefix. open checks the prefix, decodes, and tries each key through openWith, where the tag
 * check in the final decryption step rejects a wrong key or altered bytes.
 */
#include "SealedText.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace sealedtext {
namespace {

constexpr size_t nonceSize = 12;
constexpr size_t tagSize = 16;

std::string base64(const std::vector<unsigned char> &bytes)
{
    // EVP_EncodeBlock writes four characters per three bytes, rounding up, plus a closing NUL: 46
    // bytes need 64 characters and a buffer of 65, and the resize drops the NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(&text[0]), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

bool fromBase64(const std::string &text, std::vector<unsigned char> &bytes)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    bytes.assign(text.size() / 4 * 3, 0);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char *>(text.data()), static_cast<int>(text.size()));
    if (length < 0)
        return false;
    // EVP_DecodeBlock counts '=' padding as zero bytes, so the trailing '=' are subtracted: four
    // characters ending in one '=' give 3 - 1 = 2 bytes. The size check above guarantees these
    // indexes exist.
    size_t padding = 0;
    if (text[text.size() - 1] == '=')
        ++padding;
    if (text[text.size() - 2] == '=')
        ++padding;
    bytes.resize(static_cast<size_t>(length) - padding);
    return true;
}

std::optional<std::string> openWith(const Key &key, const std::vector<unsigned char> &sealed)
{
    if (key.size() != keySize)
        return std::nullopt;
    // Callers must pass at least nonceSize + tagSize bytes, as open checks; 46 sealed bytes leave
    // 18 of ciphertext.
    const size_t cipherSize = sealed.size() - nonceSize - tagSize;
    std::string plain(cipherSize, '\0');
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int length = 0;
    // The steps stop at the first failure; the expected tag is set before the final step, which
    // fails on a mismatch, so partly decrypted text is dropped rather than returned.
    const bool ok = context
        && EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1
        && EVP_DecryptUpdate(context, reinterpret_cast<unsigned char *>(&plain[0]), &length,
                             sealed.data() + nonceSize, static_cast<int>(cipherSize)) == 1
        && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, tagSize,
                               const_cast<unsigned char *>(sealed.data()) + nonceSize + cipherSize) == 1
        && EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char *>(&plain[0]) + length, &length) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok)
        return std::nullopt;
    return plain;
}

}

const std::string &prefix()
{
    static const std::string text = "orvp1:";
    return text;
}

bool looksSealed(const std::string &text)
{
    return text.rfind(prefix(), 0) == 0;
}

std::optional<std::string> seal(const Key &key, const std::string &plain, std::string &error)
{
    if (key.size() != keySize) {
        error = "the key has the wrong size";
        return std::nullopt;
    }
    std::vector<unsigned char> sealed(nonceSize + plain.size() + tagSize);
    // A fresh random nonce for each call, since GCM must never reuse a nonce under the same key.
    if (RAND_bytes(sealed.data(), nonceSize) != 1) {
        error = "no random nonce could be made";
        return std::nullopt;
    }
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int length = 0;
    const bool ok = context
        && EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1
        && EVP_EncryptUpdate(context, sealed.data() + nonceSize, &length,
                             reinterpret_cast<const unsigned char *>(plain.data()), static_cast<int>(plain.size())) == 1
        && EVP_EncryptFinal_ex(context, sealed.data() + nonceSize + length, &length) == 1
        && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, tagSize, sealed.data() + nonceSize + plain.size()) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok) {
        error = "the token could not be encrypted";
        return std::nullopt;
    }
    return prefix() + base64(sealed);
}

std::optional<std::string> open(const std::vector<Key> &keys, const std::string &text, std::string &error)
{
    if (!looksSealed(text)) {
        error = "the text is not protected";
        return std::nullopt;
    }
    std::vector<unsigned char> sealed;
    if (!fromBase64(text.substr(prefix().size()), sealed) || sealed.size() < nonceSize + tagSize) {
        error = "the stored token is damaged";
        return std::nullopt;
    }
    // Keys are tried in the given order and the first whose tag matches wins; keys of the wrong
    // size are skipped.
    for (const Key &key : keys) {
        if (std::optional<std::string> plain = openWith(key, sealed))
            return plain;
    }
    error = "the stored token was changed or was sealed with another key";
    return std::nullopt;
}

}
}
