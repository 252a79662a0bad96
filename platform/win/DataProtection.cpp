/*
 * Seals a token for the current user and opens it again. protectForUser passes the bytes to
 * CryptProtectData, Base64-encodes the sealed blob and prepends protectedPrefix().
 * unprotectForUser checks that prefix, strictly decodes the rest and opens it with
 * CryptUnprotectData. Both return nullopt on failure and leave a message that
 * lastDataProtectionError() reads on the same thread.
 */
#include "platform/DataProtection.h"
#include "WideText.h"

#include <windows.h>
#include <wincrypt.h>

// The token is sealed with the Windows data protection API under the current user's logon
// credentials: only this user on this machine can open it, and the blob's integrity check
// makes a changed text fail to open.
namespace platform {
namespace {

// Kept per thread, so one thread's failure never shows in another's message; the next failure
// overwrites it, and a success leaves it unchanged.
thread_local std::string lastError;

void setError(const std::string &error)
{
    lastError = error;
}

std::string systemError(const std::string &what)
{
    return what + ": " + win::errorText(GetLastError());
}

std::string base64(const BYTE *bytes, DWORD size)
{
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    DWORD length = 0;
    // The first call, with no buffer, only reports the size needed; the second fills the buffer
    // and reports the length written, which the resize keeps.
    if (!CryptBinaryToStringA(bytes, size, flags, nullptr, &length))
        return {};
    std::string text(length, '\0');
    if (!CryptBinaryToStringA(bytes, size, flags, text.data(), &length))
        return {};
    text.resize(length);
    return text;
}

bool fromBase64(const std::string &text, std::string &bytes)
{
    // Only the strict alphabet: the system decoder would skip stray characters.
    if (text.empty() || text.size() % 4 != 0
        || text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") != std::string::npos)
        return false;
    DWORD size = 0;
    // Sized first, then filled; afterwards size holds the decoded byte count, at most three bytes
    // per four characters.
    if (!CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, nullptr, &size, nullptr,
                              nullptr))
        return false;
    bytes.assign(size, '\0');
    if (!CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                              reinterpret_cast<BYTE *>(bytes.data()), &size, nullptr, nullptr))
        return false;
    bytes.resize(size);
    return true;
}

DATA_BLOB blobOf(const std::string &bytes)
{
    DATA_BLOB blob;
    blob.cbData = static_cast<DWORD>(bytes.size());
    // Points into the string's own storage, so the string must outlive every use of the blob.
    blob.pbData = reinterpret_cast<BYTE *>(const_cast<char *>(bytes.data()));
    return blob;
}

}

const std::string &protectedPrefix()
{
    static const std::string prefix = "orvp1:";
    return prefix;
}

std::string lastDataProtectionError()
{
    return lastError;
}

std::optional<std::string> protectForUser(const std::string &plain)
{
    DATA_BLOB in = blobOf(plain);
    DATA_BLOB out {};
    // No user interface: the launcher must never wait on a system prompt.
    if (!CryptProtectData(&in, L"Orv launcher token", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        setError(systemError("the token could not be protected"));
        return std::nullopt;
    }
    const std::string text = base64(out.pbData, out.cbData);
    // The system allocated out; it is wiped before it is released.
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    if (text.empty()) {
        setError("the protected token could not be encoded");
        return std::nullopt;
    }
    return protectedPrefix() + text;
}

std::optional<std::string> unprotectForUser(const std::string &protectedText)
{
    // Starts-with test: the prefix must sit at position 0, and only the text after it is decoded.
    if (protectedText.rfind(protectedPrefix(), 0) != 0) {
        setError("the text is not protected");
        return std::nullopt;
    }
    std::string sealed;
    if (!fromBase64(protectedText.substr(protectedPrefix().size()), sealed)) {
        setError("the stored token is damaged");
        return std::nullopt;
    }
    DATA_BLOB in = blobOf(sealed);
    DATA_BLOB out {};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        setError(systemError("the stored token could not be opened (changed, or protected for another user)"));
        return std::nullopt;
    }
    // Copied before the system buffer is wiped and freed.
    std::string plain(reinterpret_cast<const char *>(out.pbData), out.cbData);
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return plain;
}

}
