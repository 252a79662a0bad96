/*
 * Chooses the back end from ORV_STEAM_BACKEND. Only the exact, case-sensitive value "simulated"
 * gives the simulated client; anything else gives the not-running one.
 */
#include "SteamBackend.h"
#include "NotRunningSteam.h"
#include "SimulatedSteam.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvsteam {

std::unique_ptr<SteamBackend> SteamBackend::fromEnvironment()
{
    const char *choice = std::getenv("ORV_STEAM_BACKEND");
    if (choice && std::strcmp(choice, "simulated") == 0)
        return SimulatedSteam::fromEnvironment();
    // Only a non-empty value other than "none" prints a warning.
    if (choice && *choice && std::strcmp(choice, "none") != 0)
        std::fprintf(stderr, "OrvSteam: unknown ORV_STEAM_BACKEND=%s, Steam counts as not running\n", choice);
    return std::make_unique<NotRunningSteam>();
}

}
