#pragma once

#include "steam/ISteamUser.h"

#include <memory>
#include <vector>

namespace orvsteam {

// A result waiting to be handed to the callbacks registered for its number.
struct PendingCallback {
    int callbackNumber = 0;
    std::vector<unsigned char> payload;
};

// What stands behind the Steam client interface: no client, a simulated one, or (in a
// studio's build) the real SDK in place of this whole library.
class SteamBackend {
public:
    virtual ~SteamBackend() = default;

    // Connects to the client; false when there is none.
    virtual bool connect() = 0;
    // The logged-in user once connected.
    virtual ISteamUser *user() = 0;
    // Results that became ready since the last call, oldest first.
    virtual std::vector<PendingCallback> takeReadyCallbacks() = 0;

    // The back end the environment asks for: ORV_STEAM_BACKEND=simulated gives the simulated
    // client; unset, empty or "none" gives the "not running" one.
    static std::unique_ptr<SteamBackend> fromEnvironment();
};

}
