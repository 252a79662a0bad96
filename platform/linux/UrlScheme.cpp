#include "platform/UrlScheme.h"
#include "platform/PrivateFolders.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

std::mutex errorMutex;
std::string lastError;

bool fail(const std::string &why)
{
    std::lock_guard<std::mutex> lock(errorMutex);
    lastError = why;
    return false;
}

// Openers differ in how well they undo the quoting of an Exec key (xdg-open's own parser
// gives up on a space, GLib on a "%"), so the entry names a small script at a path that needs
// no quoting, and the script starts the real program wherever it lies.
std::string handlerScriptPath(const std::string &scheme)
{
    return userDataFolder() + "/orv-launcher/" + scheme + "-url-handler";
}

// One argument for the shell: in single quotes, inside which only ' itself needs care.
std::string shellQuoted(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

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

bool writeFileAtomically(const std::string &path, const std::string &content, mode_t mode = 0644)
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
    return chmod(temporary.c_str(), mode) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// The file a path names, through a symbolic link the user keeps there (a dotfiles folder):
// the link stays, its target gets the change.
std::string linkTarget(const std::string &path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved))
        return resolved;
    // A link to a file not made yet: its target, taken relative to the link's folder.
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof(target) - 1);
    if (length <= 0)
        return path;
    const std::string text(target, static_cast<size_t>(length));
    return text[0] == '/' ? text : path.substr(0, path.rfind('/') + 1) + text;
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

std::string lastUrlSchemeError()
{
    std::lock_guard<std::mutex> lock(errorMutex);
    return lastError;
}

bool registerUrlScheme(const UrlSchemeRegistration &registration)
{
    if (registration.executablePath.empty() || registration.executablePath.find('\0') != std::string::npos)
        return fail("the program's path is empty");
    if (hasControlCharacter(registration.description) || hasControlCharacter(registration.scheme))
        return fail("the scheme or its description holds a control character");

    const std::string script = handlerScriptPath(registration.scheme);
    const std::string scriptFolder = script.substr(0, script.rfind('/'));
    if (!makeFolders(scriptFolder))
        return fail("the folder " + scriptFolder + " cannot be made");
    const std::string scriptText = "#!/bin/sh\n"
                                   "# Hands " + registration.scheme + ": addresses to the launcher; rewritten at every start.\n"
                                   "exec " + shellQuoted(registration.executablePath) + " -- \"$@\"\n";
    if (!writeFileAtomically(script, scriptText, 0755))
        return fail("the handler script " + script + " cannot be written");

    const std::string applications = userDataFolder() + "/applications";
    if (!makeFolders(applications))
        return fail("the folder " + applications + " cannot be made");

    const std::string mimeType = "x-scheme-handler/" + registration.scheme;
    const std::string desktopPath = urlSchemeRegistrationLocation(registration.scheme);
    std::string entry;
    entry += "[Desktop Entry]\n";
    entry += "Type=Application\n";
    entry += "Version=1.0\n";
    entry += "Name=" + registration.description + "\n";
    entry += "Exec=" + execArgument(script) + " %u\n";
    entry += "Terminal=false\n";
    entry += "NoDisplay=true\n";
    entry += "MimeType=" + mimeType + ";\n";
    if (!writeFileAtomically(desktopPath, entry))
        return fail("the desktop entry " + desktopPath + " cannot be written");

    const std::string configFolder = userConfigFolder();
    if (!makeFolders(configFolder))
        return fail("the folder " + configFolder + " cannot be made");
    const std::string mimeappsPath = linkTarget(configFolder + "/mimeapps.list");
    const std::string mimeapps = withDefaultHandler(readFile(mimeappsPath), mimeType,
                                                    desktopFileName(registration.scheme));
    if (!writeFileAtomically(mimeappsPath, mimeapps))
        return fail("the list of default programs " + mimeappsPath + " cannot be written");

    if (readFile(desktopPath) != entry || readFile(script) != scriptText)
        return fail("the desktop entry " + desktopPath + " does not read back");
    return true;
}

}
