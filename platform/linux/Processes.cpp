#include "platform/Processes.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

bool isNumber(const char *text)
{
    if (*text == '\0')
        return false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9')
            return false;
    }
    return true;
}

std::string executablePathOf(const std::string &pidText)
{
    std::string buffer(4096, '\0');
    const std::string link = "/proc/" + pidText + "/exe";
    const ssize_t length = readlink(link.c_str(), buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return {};
    buffer.resize(static_cast<size_t>(length));
    // A program whose file was replaced (as a self-update does) still runs from the old inode.
    static const std::string deletedMark = " (deleted)";
    if (buffer.size() > deletedMark.size()
        && buffer.compare(buffer.size() - deletedMark.size(), deletedMark.size(), deletedMark) == 0) {
        buffer.resize(buffer.size() - deletedMark.size());
    }
    return buffer;
}

// The kernel's short command name, for processes whose executable link cannot be read.
std::string commandNameOf(const std::string &pidText)
{
    std::ifstream comm("/proc/" + pidText + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}

std::vector<ProcessEntry> runningProcesses()
{
    std::vector<ProcessEntry> processes;
    DIR *proc = opendir("/proc");
    if (!proc)
        return processes;
    while (const dirent *entry = readdir(proc)) {
        if (!isNumber(entry->d_name))
            continue;
        ProcessEntry process;
        process.pid = std::atoll(entry->d_name);
        process.executablePath = executablePathOf(entry->d_name);
        if (process.executablePath.empty()) {
            process.executableName = commandNameOf(entry->d_name);
            if (process.executableName.empty())
                continue;  // gone meanwhile, or a kernel thread
        } else {
            process.executableName = process.executablePath.substr(process.executablePath.rfind('/') + 1);
        }
        processes.push_back(std::move(process));
    }
    closedir(proc);
    return processes;
}

int terminateProcess(long long pid, int /*exitCode*/)
{
    // The system picks the status of a killed process itself; SIGKILL ends it at once like the
    // termination of other systems does.
    if (pid <= 0)
        return EINVAL;
    if (kill(static_cast<pid_t>(pid), SIGKILL) != 0)
        return errno;
    return 0;
}

}
