#pragma once

#include <string>
#include <vector>

namespace platform {

// One running process as the system lists it.
struct ProcessEntry {
    long long pid = 0;
    std::string executableName;  // file name without folder, e.g. "launcher"
    std::string executablePath;  // absolute path of the executable; empty when the system does not tell
};

// Every process of the system that can be seen, in no particular order.
std::vector<ProcessEntry> runningProcesses();

// Ends the process at once with the given exit code where the system allows one to be chosen.
// Returns 0 on success, otherwise the system's error code.
int terminateProcess(long long pid, int exitCode);

}
