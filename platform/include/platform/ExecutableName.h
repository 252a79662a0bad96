#pragma once

#include <string>

namespace platform {

// Turns a program's file name as configuration files write it ("cm_client.exe") into this
// system's form: ".exe" is added on Windows and dropped where programs carry no extension.
// A folder part in front of the name is kept.
std::string executableFileName(const std::string &name);

}
