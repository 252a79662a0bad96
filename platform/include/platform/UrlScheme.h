#pragma once

#include <string>

namespace platform {

struct UrlSchemeRegistration {
    std::string scheme;          // "orv"
    std::string description;     // shown by the system, e.g. "URL:ORV Protocol"
    std::string executablePath;  // absolute path of the program that receives the address
};

// Makes the program the current user's handler of scheme addresses: the system then starts
// it as `<program> -- <address>`. Returns true when the registration reads back.
bool registerUrlScheme(const UrlSchemeRegistration &registration);

// Why the last registration failed, for a warning line.
std::string lastUrlSchemeError();

// Where the registration lives (a registry key or a desktop entry file), for diagnostics.
std::string urlSchemeRegistrationLocation(const std::string &scheme);

}
