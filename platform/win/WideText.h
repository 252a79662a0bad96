/*
 * Converts between UTF-8 and UTF-16 in two calls each: the first measures the result, the second
 * converts into a buffer of exactly that size. Empty input or a failed measure gives an empty
 * string. errorText builds on toUtf8 to turn a Windows error code into readable text.
 */
#pragma once
// UTF-8 (the platform layer's strings) to and from UTF-16 (the wide Windows calls).

#include <string>
#include <windows.h>

namespace platform::win {

inline std::wstring toWide(const std::string &text)
{
    if (text.empty())
        return {};
    // The size is counted in wide characters; lengths are passed as int, so the text must fit in
    // one.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring result(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

inline std::string toUtf8(const wchar_t *text, size_t length)
{
    if (length == 0)
        return {};
    // The length passed excludes any terminator, so the result holds exactly the converted
    // characters.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), result.data(), size, nullptr, nullptr);
    return result;
}

inline std::string toUtf8(const std::wstring &text)
{
    return toUtf8(text.data(), text.size());
}

// The system's text for an error code, in English where the system has it, without the line end.
inline std::string errorText(DWORD error)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT),
                                        reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::string text = length ? toUtf8(buffer, length) : std::string();
    LocalFree(buffer);
    // Trailing line ends, spaces and periods are cut, so "Access is denied.\r\n" becomes "Access
    // is denied"; text that cannot be had becomes "system error 5".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text.empty() ? "system error " + std::to_string(error) : text;
}

}
