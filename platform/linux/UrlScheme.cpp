#include "platform/UrlScheme.h"
#include "platform/PrivateFolders.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace platform {
namespace {

std::string desktopFileName(const std::string &scheme)
{
    return scheme + "-launcher-url-handler.desktop";
}

// Quotes one argument of a desktop entry's Exec key. Arguments holding a reserved
// character are put in double quotes, inside which ", `, $ and \ take a backslash;
// a literal % is always doubled. The result is then escaped once more as a desktop
// entry string value, which doubles every backslash.
std::string execArgument(const std::string &argument)
{
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    const bool needsQuotes = argument.find_first_of(reserved) != std::string::npos;
    std::string quoted;
    if (needsQuotes)
        quoted += '"';
    for (char c : argument) {
        if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\'))
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    if (needsQuotes)
        quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool hasControlCharacter(const std::string &text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

bool makeFolders(const std::string &path)
{
    std::string partial;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        partial += part + "/";
        if (!part.empty())
            mkdir(partial.c_str(), 0755);
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool writeFileAtomically(const std::string &path, const std::string &content)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << content;
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Sets "<mime>=<desktop file>" in the [Default Applications] group of mimeapps.list,
// keeping every other line of the user's file as it was.
std::string withDefaultHandler(const std::string &mimeapps, const std::string &mimeType,
                               const std::string &desktopFile)
{
    const std::string group = "[Default Applications]";
    const std::string entry = mimeType + "=" + desktopFile;
    std::vector<std::string> lines;
    std::stringstream input(mimeapps);
    std::string line;
    while (std::getline(input, line))
        lines.push_back(line);

    bool inGroup = false;
    bool groupFound = false;
    bool written = false;
    std::vector<std::string> result;
    for (const std::string &current : lines) {
        if (!current.empty() && current[0] == '[') {
            if (inGroup && !written) {
                result.push_back(entry);
                written = true;
            }
            inGroup = current == group;
            groupFound = groupFound || inGroup;
        } else if (inGroup && current.rfind(mimeType + "=", 0) == 0) {
            if (!written)
                result.push_back(entry);
            written = true;
            continue;
        }
        result.push_back(current);
    }
    if (inGroup && !written) {
        result.push_back(entry);
        written = true;
    }
    if (!groupFound) {
        if (!result.empty() && !result.back().empty())
            result.push_back("");
        result.push_back(group);
        result.push_back(entry);
    }
    std::string text;
    for (const std::string &current : result)
        text += current + "\n";
    return text;
}

}

std::string urlSchemeRegistrationLocation(const std::string &scheme)
{
    return userDataFolder() + "/applications/" + desktopFileName(scheme);
}

bool registerUrlScheme(const UrlSchemeRegistration &registration)
{
    if (registration.executablePath.empty() || hasControlCharacter(registration.executablePath)
        || hasControlCharacter(registration.description))
        return false;

    const std::string applications = userDataFolder() + "/applications";
    if (!makeFolders(applications))
        return false;

    const std::string mimeType = "x-scheme-handler/" + registration.scheme;
    const std::string desktopPath = urlSchemeRegistrationLocation(registration.scheme);
    std::string entry;
    entry += "[Desktop Entry]\n";
    entry += "Type=Application\n";
    entry += "Version=1.0\n";
    entry += "Name=" + registration.description + "\n";
    entry += "Exec=" + execArgument(registration.executablePath) + " -- %u\n";
    entry += "Terminal=false\n";
    entry += "NoDisplay=true\n";
    entry += "MimeType=" + mimeType + ";\n";
    if (!writeFileAtomically(desktopPath, entry))
        return false;

    const std::string configFolder = userConfigFolder();
    if (!makeFolders(configFolder))
        return false;
    const std::string mimeappsPath = configFolder + "/mimeapps.list";
    const std::string mimeapps = withDefaultHandler(readFile(mimeappsPath), mimeType,
                                                    desktopFileName(registration.scheme));
    if (!writeFileAtomically(mimeappsPath, mimeapps))
        return false;

    return readFile(desktopPath) == entry;
}

}
