#pragma once

#include <cstdint>

// Value types of the Steam client interface, laid out as the Steam client publishes them,
// so that code written against this layer also builds against the Steamworks SDK.

using uint32 = std::uint32_t;

// Handle of an authentication session ticket; 0 means no ticket.
using HAuthTicket = uint32;
constexpr HAuthTicket k_HAuthTicketInvalid = 0;

// Outcome codes the Steam client reports (the ones this launcher can meet).
enum EResult {
    k_EResultOK = 1,
    k_EResultFail = 2,
    k_EResultNoConnection = 3,
    k_EResultInvalidParam = 8,
    k_EResultTimeout = 16,
};

// Callback numbers are grouped by the interface that sends them.
constexpr int k_iSteamUserCallbacks = 100;

// Steam's answer to GetAuthSessionTicket: which ticket it was and whether it is usable.
struct GetAuthSessionTicketResponse_t {
    enum { k_iCallback = k_iSteamUserCallbacks + 63 };
    HAuthTicket m_hAuthTicket;
    EResult m_eResult;
};
