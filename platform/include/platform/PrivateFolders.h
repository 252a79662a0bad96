#pragma once

#include <string>

namespace platform {

// A folder for short-lived files that only the current user can read or write
// (created when missing, checked for owner and mode). Empty when none can be had.
std::string privateRuntimeFolder();

// The current user's private configuration folder (not necessarily existing).
std::string userConfigFolder();

// The current user's data folder, where applications and their desktop entries live.
std::string userDataFolder();

// Absolute path of the running executable.
std::string currentExecutablePath();

}
