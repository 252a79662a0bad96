#pragma once

#include <optional>
#include <string>

namespace platform {

// Protects short secrets (the session token) for the current user at rest.
// protectForUser returns a printable text that starts with protectedPrefix();
// unprotectForUser returns nothing when the text was tampered with, when the
// user's key is missing or unsafe, or when the text is not protected at all.
const std::string &protectedPrefix();
std::optional<std::string> protectForUser(const std::string &plain);
std::optional<std::string> unprotectForUser(const std::string &protectedText);

// Why the last call failed, in plain English, for a warning line (never contains the secret).
std::string lastDataProtectionError();

}
