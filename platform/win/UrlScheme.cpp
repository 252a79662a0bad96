/*
 * Registers a URL scheme for the current user under HKEY_CURRENT_USER\Software\Classes, so the
 * shell opens its addresses with the given executable. registerUrlScheme checks its inputs, writes
 * the description, the empty "URL Protocol" marker and the open command through writeKey, then
 * reads both strings back with readString. It succeeds only when both match what was written.
 */
#include "platform/UrlScheme.h"
#include "WideText.h"

#include <cwchar>
#include <optional>
#include <windows.h>

namespace platform {
namespace {

const wchar_t *const classesKey = L"Software\\Classes\\";

bool hasControlCharacter(const std::string &text)
{
    for (unsigned char c : text) {
        // Bytes below 0x20 and DEL count as control characters; bytes above 0x7f, as in UTF-8
        // text, pass.
        if (c < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

// A path that cannot be quoted safely in a shell command: a double quote would end the quoting
// and a % would be replaced by the shell (%1 by the address), so such a path is not registered.
bool quotable(const std::string &path)
{
    return !hasControlCharacter(path) && path.find_first_of("\"%") == std::string::npos;
}

bool setString(HKEY key, const wchar_t *name, const std::wstring &value)
{
    // The size is in bytes and includes the terminating null, so a 5-character value takes 12
    // bytes.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)))
        == ERROR_SUCCESS;
}

bool writeKey(const std::wstring &path, const wchar_t *name, const std::wstring &value)
{
    HKEY key = nullptr;
    // Any missing keys on the path are created; the key is opened for setting values only.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    const bool written = setString(key, name, value);
    RegCloseKey(key);
    return written;
}

std::optional<std::wstring> readString(const std::wstring &path, const wchar_t *name)
{
    DWORD size = 0;
    // Called with no buffer, this only measures the value, in bytes.
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    // One spare character is added beyond the measured size, and size is reset to the buffer's
    // full byte count for the real read.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, value.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The string is cut at its first null, dropping the terminator and the spare space.
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}

}

std::string urlSchemeRegistrationLocation(const std::string &scheme)
{
    // Only a readable location is built here; nothing in the registry is read or written.
    return "HKEY_CURRENT_USER\\Software\\Classes\\" + scheme;
}

bool registerUrlScheme(const UrlSchemeRegistration &registration)
{
    // Rejected: an empty scheme or path, a path that cannot be quoted, a description with control
    // characters, and a scheme with a slash or backslash, which would name a nested key.
    if (registration.scheme.empty() || registration.executablePath.empty() || !quotable(registration.executablePath)
        || hasControlCharacter(registration.description)
        || registration.scheme.find_first_of("\\/") != std::string::npos)
        return false;

    const std::wstring schemeKey = classesKey + win::toWide(registration.scheme);
    const std::wstring commandKey = schemeKey + L"\\shell\\open\\command";
    const std::wstring description = win::toWide(registration.description);
    // Everything after "--" is the address, whatever it holds, never an option of the launcher.
    const std::wstring command = L"\"" + win::toWide(registration.executablePath) + L"\" -- \"%1\"";
    // A null value name writes the key's default value.
    if (!writeKey(schemeKey, nullptr, description) || !writeKey(schemeKey, L"URL Protocol", std::wstring())
        || !writeKey(commandKey, nullptr, command))
        return false;
    // A failed read gives nullopt, which never equals a string, so the registration then counts as
    // failed.
    return readString(schemeKey, nullptr) == description && readString(commandKey, nullptr) == command;
}

}
