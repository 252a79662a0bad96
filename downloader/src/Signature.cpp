/*
 * Signs and verifies Ed25519 blobs laid out as magic, 64-byte signature and payload, and converts
 * raw public keys to and from base64. sign and open both build the signed bytes through
 * signedMessage from the kind and the payload, so a signature made under one kind fails under
 * another. SigningKey owns one OpenSSL key that load or generate replaces only on success;
 * publicKey, privateKeyPem and sign use whatever key it holds at the time.
 */
#include "Signature.h"

#include "crypto/Ed25519Key.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace orv::dl {

namespace {

const char magic[] = "ORVSIG1\n";
constexpr size_t magicSize = 8;
constexpr size_t signatureSize = 64;

// Kind "manifest" with payload P gives "orv-manifest\n" followed by P; the magic and the signature
// themselves are not signed.
std::string signedMessage(const std::string &kind, const std::string &payload)
{
    return "orv-" + kind + "\n" + payload;
}

} // namespace

bool Signature::publicKeyFromBase64(const std::string &text, PublicKey &key)
{
    unsigned char decoded[64];
    // Thirty-two bytes encode to 11 groups of four characters, 44 in all; refusing any other
    // length first also keeps the decoded output within the 64-byte buffer.
    if (text.size() != 44)
        return false;
    const int length = EVP_DecodeBlock(decoded, reinterpret_cast<const unsigned char *>(text.data()),
                                       int(text.size()));
    // 44 base64 characters with one '=' of padding decode to 33 bytes, the last one padding.
    if (length != 33 || text[43] != '=' || text[42] == '=')
        return false;
    // The key is written before isUsable is asked, so on a false return it may hold the refused
    // bytes; callers go by the return value.
    std::memcpy(key.data(), decoded, key.size());
    return crypto::Ed25519Key::isUsable(key.data());
}

std::string Signature::publicKeyToBase64(const PublicKey &key)
{
    unsigned char encoded[64];
    // Thirty-two bytes give 44 characters plus a terminator, well inside the buffer; the returned
    // length leaves the terminator out.
    const int length = EVP_EncodeBlock(encoded, key.data(), int(key.size()));
    return std::string(reinterpret_cast<char *>(encoded), size_t(length));
}

bool Signature::open(const std::string &kind, const std::string &blob, const PublicKey &key,
                     std::string &payload)
{
    // Fewer than 72 bytes cannot hold the magic and the signature; exactly 72 is an empty payload
    // and is still verified.
    if (blob.size() < magicSize + signatureSize || blob.compare(0, magicSize, magic) != 0
        || !crypto::Ed25519Key::isUsable(key.data()))
        return false;
    // The unique_ptr deleters free the key and the context on every return path.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 in OpenSSL takes no separate digest, hence the null digest here and the one-shot
    // EVP_DigestVerify below.
    if (!publicKey || !context
        || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return false;
    // The message is rebuilt from the kind the caller expects, not from anything in the blob.
    const std::string message = signedMessage(kind, blob.substr(magicSize + signatureSize));
    const auto *signature = reinterpret_cast<const unsigned char *>(blob.data() + magicSize);
    if (EVP_DigestVerify(context.get(), signature, signatureSize,
                         reinterpret_cast<const unsigned char *>(message.data()), message.size())
        != 1)
        return false;
    // payload is assigned only after the signature checks out; on any failure it keeps its
    // previous contents.
    payload = blob.substr(magicSize + signatureSize);
    return true;
}

SigningKey::~SigningKey()
{
    EVP_PKEY_free(static_cast<EVP_PKEY *>(_key));
}

bool SigningKey::load(const std::string &pemPath, std::string &error)
{
    FILE *file = std::fopen(pemPath.c_str(), "rb");
    if (!file) {
        error = "cannot open the signing key " + pemPath;
        return false;
    }
    EVP_PKEY *key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    // A key of another type is freed and refused; EVP_PKEY_free accepts null, which covers a
    // failed read.
    if (!key || EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        error = "the signing key " + pemPath + " is not an Ed25519 private key in PEM form";
        return false;
    }
    // The old key is freed only once the new one is known good, so a failed load keeps the
    // previous key.
    EVP_PKEY_free(static_cast<EVP_PKEY *>(_key));
    _key = key;
    return true;
}

bool SigningKey::generate()
{
    EVP_PKEY *key = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
    // On failure the previous key is kept, as in load.
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &key) != 1)
        return false;
    EVP_PKEY_free(static_cast<EVP_PKEY *>(_key));
    _key = key;
    return true;
}

std::string SigningKey::privateKeyPem() const
{
    std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    if (!memory
        || PEM_write_bio_PrivateKey(memory.get(), static_cast<EVP_PKEY *>(_key), nullptr, nullptr, 0, nullptr, nullptr)
            != 1)
        return std::string();
    char *data = nullptr;
    // The data pointer refers to the BIO's own buffer, so it is copied into the string before the
    // BIO is freed on return.
    const long size = BIO_get_mem_data(memory.get(), &data);
    return size > 0 ? std::string(data, size_t(size)) : std::string();
}

PublicKey SigningKey::publicKey() const
{
    PublicKey key{};
    // length goes in as the buffer size and comes back as the key length, 32 for Ed25519.
    size_t length = key.size();
    EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY *>(_key), key.data(), &length);
    return key;
}

std::string SigningKey::sign(const std::string &kind, const std::string &payload) const
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char signature[signatureSize];
    size_t length = sizeof signature;
    const std::string message = signedMessage(kind, payload);
    if (!context
        || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, static_cast<EVP_PKEY *>(_key)) != 1
        || EVP_DigestSign(context.get(), signature, &length,
                          reinterpret_cast<const unsigned char *>(message.data()), message.size())
            != 1)
        return {};
    // An empty string means failure; otherwise the result is 8 bytes of magic, 64 of signature,
    // then the payload, the layout open expects.
    return std::string(magic, magicSize) + std::string(reinterpret_cast<char *>(signature), length) + payload;
}

} // namespace orv::dl
