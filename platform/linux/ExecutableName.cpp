/*
 * Turns a program name into its Linux file name by removing a Windows ".exe" suffix.
 */
#include "platform/ExecutableName.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace platform {

std::string executableFileName(const std::string &name)
{
    static const std::string windowsSuffix = ".exe";
    if (name.size() <= windowsSuffix.size())
        return name;
    const auto suffixStart = name.end() - static_cast<std::ptrdiff_t>(windowsSuffix.size());
    // Only the name's letters are lowered, the suffix being lower case already: "Game.EXE" becomes
    // "Game".
    const bool hasSuffix = std::equal(suffixStart, name.end(), windowsSuffix.begin(),
                                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    // A suffix right after a slash, as in "bin/.exe", is kept.
    if (!hasSuffix || name[name.size() - windowsSuffix.size() - 1] == '/')
        return name;
    return name.substr(0, name.size() - windowsSuffix.size());
}

}
