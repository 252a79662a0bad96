#pragma once

#include "SteamBackend.h"

#include <mutex>

namespace orvsteam {

// A stand-in for a running Steam client with a logged-in user. Ticket handles count up from
// a configurable first value (by default one with the top bit set, the case that catches
// signed handling), skipping the invalid handle 0. Each ticket's confirmation is queued and
// handed out only through takeReadyCallbacks, that is from inside SteamAPI_RunCallbacks.
class SimulatedSteam final : public SteamBackend, public ISteamUser {
public:
    static constexpr HAuthTicket defaultFirstTicket = 0x80000001u;

    SimulatedSteam(HAuthTicket firstTicket, EResult ticketResult);

    bool connect() override;
    ISteamUser *user() override;
    std::vector<PendingCallback> takeReadyCallbacks() override;

    HAuthTicket GetAuthSessionTicket(void *pTicket, int cbMaxTicket, uint32 *pcbTicket) override;

    // ORV_STEAM_SIMULATED_FIRST_TICKET (decimal or 0x-hex) and ORV_STEAM_SIMULATED_RESULT
    // (an EResult number) override the defaults.
    static std::unique_ptr<SimulatedSteam> fromEnvironment();

private:
    std::mutex _mutex;
    HAuthTicket _nextTicket;
    EResult _ticketResult;
    std::vector<PendingCallback> _ready;
};

}
