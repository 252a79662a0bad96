/*
 * Appends .exe to a program name unless it already ends in it, ignoring case; an empty name is
 * returned as is.
 */
#include "platform/ExecutableName.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace platform {

std::string executableFileName(const std::string &name)
{
    static const std::string windowsSuffix = ".exe";
    if (name.empty())
        return name;
    // Strictly longer: the bare name ".exe" still gets the suffix.
    const bool hasSuffix = name.size() > windowsSuffix.size()
        && std::equal(name.end() - static_cast<std::ptrdiff_t>(windowsSuffix.size()), name.end(), windowsSuffix.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return hasSuffix ? name : name + windowsSuffix;
}

}
