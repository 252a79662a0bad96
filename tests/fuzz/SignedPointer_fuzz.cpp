// Signed blobs: the channel's "latest" pointer and the signed, compressed manifest.
// Oracles: raw bytes never pass for a signed blob (not even against the all-zero key); the
// input signed with the studio key is accepted exactly when its content is valid, and an
// accepted pointer survives a round trip.

#include "FuzzSupport.h"

#include "Compression.h"
#include "Manifest.h"
#include "Signature.h"

using namespace orv::dl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static SigningKey *key = [] {
        auto *made = new SigningKey;
        fuzz::check(made->generate(), "a signing key");
        return made;
    }();
    const std::string input(reinterpret_cast<const char *>(data), size);
    const PublicKey zero{};
    std::string payload;
    fuzz::check(!Signature::open("latest", input, key->publicKey(), payload), "unsigned bytes never open");
    fuzz::check(!Signature::open("latest", input, zero, payload), "the all-zero key opens nothing");
    fuzz::check(!Signature::open("manifest", input, zero, payload), "the all-zero key opens nothing");

    LatestPointer pointer;
    std::string error;
    if (LatestPointer::fromSignedBlob(key->sign("latest", input), key->publicKey(), pointer, error)) {
        fuzz::check(Manifest::isSafePath(pointer.manifestPath), "a safe manifest path");
        LatestPointer again;
        fuzz::check(LatestPointer::fromSignedBlob(key->sign("latest", pointer.toJson()), key->publicKey(), again, error),
                    "a written pointer reads back");
        fuzz::check(again.toJson() == pointer.toJson(), "the pointer survives a round trip");
    }
    // A pointer never passes for a manifest.
    Manifest manifest;
    fuzz::check(!Manifest::fromSignedBlob(key->sign("latest", input), key->publicKey(), manifest, error),
                "a pointer is not a manifest");
    // The same bytes as a signed manifest payload (compressed or not).
    Manifest::fromSignedBlob(key->sign("manifest", input), key->publicKey(), manifest, error);
    return 0;
}
