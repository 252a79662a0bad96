#pragma once

#include "steam/SteamTypes.h"

// The generation of the user interface this layer mirrors.
#define STEAMUSER_INTERFACE_VERSION "SteamUser019"

// The logged-in Steam user, as far as the launcher needs it.
class ISteamUser {
public:
    // Asks for an authentication session ticket. The ticket bytes are written into pTicket
    // (at most cbMaxTicket bytes, the length into *pcbTicket) and a handle is returned; Steam
    // confirms the ticket later with a GetAuthSessionTicketResponse_t callback.
    virtual HAuthTicket GetAuthSessionTicket(void *pTicket, int cbMaxTicket, uint32 *pcbTicket) = 0;

protected:
    ~ISteamUser() = default;
};
