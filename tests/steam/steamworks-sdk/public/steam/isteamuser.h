/*
 * Declares the user call the tests use and its ticket response, callback id 100 + 63 = 163.
 */
#pragma once
#include "steam_api_common.h"

class ISteamUser {
public:
    virtual HAuthTicket GetAuthSessionTicket(void *pTicket, int cbMaxTicket, uint32 *pcbTicket) = 0;
};

STEAM_CALLBACK_BEGIN(GetAuthSessionTicketResponse_t, k_iSteamUserCallbacks + 63)
    HAuthTicket m_hAuthTicket;
    EResult m_eResult;
STEAM_CALLBACK_END()
