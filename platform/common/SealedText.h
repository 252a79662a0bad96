#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// AES-256-GCM sealing of a short secret under a 256-bit key, as printable text: a prefix, then
// base64 of nonce, ciphertext and tag. The same on every system; only where the key is kept
// differs (the back ends' key stores). GCM's tag makes any change to the text detectable.
namespace sealedtext {

using Key = std::vector<unsigned char>;
constexpr size_t keySize = 32;

const std::string &prefix();
// Empty with a reason in `error` when sealing fails.
std::optional<std::string> seal(const Key &key, const std::string &plain, std::string &error);
// Opens with the first key that fits; nothing, with a reason in `error`, for text that is not
// sealed, is damaged, was changed, or was sealed with none of the keys.
std::optional<std::string> open(const std::vector<Key> &keys, const std::string &text, std::string &error);
// True when the text has the sealed form (it may still not open).
bool looksSealed(const std::string &text);

}
}
