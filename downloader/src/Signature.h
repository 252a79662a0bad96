#pragma once
// Ed25519 signed blobs: the manifest and the "latest" pointer travel as
//   "ORVSIG1\n" | 64-byte signature | payload
// and the signature covers the kind ("manifest", "latest") and the payload, so one
// kind of blob can never pass for another.

#include <array>
#include <cstdint>
#include <string>

namespace orv::dl {

using PublicKey = std::array<uint8_t, 32>;

class Signature {
public:
    // False also for a key crypto::Ed25519Key::isUsable refuses (the all-zero key, small order).
    static bool publicKeyFromBase64(const std::string &text, PublicKey &key);
    static std::string publicKeyToBase64(const PublicKey &key);

    // Checks blob against key (refusing a key crypto::Ed25519Key::isUsable refuses); on success payload holds the signed bytes.
    static bool open(const std::string &kind, const std::string &blob, const PublicKey &key,
                     std::string &payload);
};

// A private signing key loaded from a PEM file (used by the publisher and the tests).
class SigningKey {
public:
    SigningKey() = default;
    ~SigningKey();
    SigningKey(const SigningKey &) = delete;
    SigningKey &operator=(const SigningKey &) = delete;

    bool load(const std::string &pemPath, std::string &error);
    bool generate();
    // The private key in PEM form, for the publisher to write into a private file.
    std::string privateKeyPem() const;
    PublicKey publicKey() const;
    std::string sign(const std::string &kind, const std::string &payload) const;

private:
    void *_key = nullptr;
};

} // namespace orv::dl
