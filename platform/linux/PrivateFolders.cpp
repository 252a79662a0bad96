#include "platform/PrivateFolders.h"

#include <cstdlib>
#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string homeFolder()
{
    std::string home = environment("HOME");
    return home.empty() ? std::string("/") : home;
}

// A folder is private when it is a real folder (not a link) of ours that nobody else can enter.
bool isPrivateFolder(const std::string &path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

bool makePrivateFolder(const std::string &path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    if ((info.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0)
        return false;
    return isPrivateFolder(path);
}

}

std::string privateRuntimeFolder()
{
    const std::string runtimeDir = environment("XDG_RUNTIME_DIR");
    if (!runtimeDir.empty() && isPrivateFolder(runtimeDir)) {
        const std::string folder = runtimeDir + "/orv-launcher";
        if (makePrivateFolder(folder))
            return folder;
    }
    // No session runtime folder: a per-user folder in the shared temporary folder, which
    // is only trusted after checking that it is ours and closed to others.
    std::string tmp = environment("TMPDIR");
    if (tmp.empty())
        tmp = "/tmp";
    const std::string folder = tmp + "/orv-launcher-" + std::to_string(geteuid());
    return makePrivateFolder(folder) ? folder : std::string();
}

std::string userConfigFolder()
{
    const std::string configHome = environment("XDG_CONFIG_HOME");
    return !configHome.empty() && configHome[0] == '/' ? configHome : homeFolder() + "/.config";
}

std::string userDataFolder()
{
    const std::string dataHome = environment("XDG_DATA_HOME");
    return !dataHome.empty() && dataHome[0] == '/' ? dataHome : homeFolder() + "/.local/share";
}

std::string currentExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

}
