/*
 * Simulates a logged-in Steam client. Environment variables choose the first ticket handle and the
 * result that every ticket reports. GetAuthSessionTicket hands out numbered text tickets and
 * queues a GetAuthSessionTicketResponse_t for each one, and takeReadyCallbacks drains that queue.
 * The queue and the next handle share one mutex, so tickets can be requested while the queue is
 * drained from another thread.
 */
#include "SimulatedSteam.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orvsteam {
namespace {

// Reads an unsigned 32-bit number from the environment (decimal or 0x-hex); the fallback
// when the variable is unset or does not hold such a number.
uint32 environmentNumber(const char *name, uint32 fallback)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char *end = nullptr;
    // Base 0 accepts decimal and 0x-prefixed hex, and it also reads a leading 0 as octal, so "010"
    // gives 8.
    const unsigned long long value = std::strtoull(text, &end, 0);
    // Rejects trailing text and values past 32 bits, including the ULLONG_MAX that strtoull
    // returns on overflow. Also rejects a leading minus, which strtoull would otherwise wrap to a
    // large unsigned value.
    if (*end != '\0' || value > 0xFFFFFFFFull || text[0] == '-') {
        std::fprintf(stderr, "OrvSteam: ignoring %s=%s (not an unsigned 32-bit number)\n", name, text);
        return fallback;
    }
    return static_cast<uint32>(value);
}

}

// The invalid handle is never handed out: a configured first ticket equal to it becomes 1.
SimulatedSteam::SimulatedSteam(HAuthTicket firstTicket, EResult ticketResult)
    : _nextTicket(firstTicket == k_HAuthTicketInvalid ? 1 : firstTicket)
    , _ticketResult(ticketResult)
{
}

std::unique_ptr<SimulatedSteam> SimulatedSteam::fromEnvironment()
{
    const HAuthTicket first = environmentNumber("ORV_STEAM_SIMULATED_FIRST_TICKET", defaultFirstTicket);
    const auto result = static_cast<EResult>(environmentNumber("ORV_STEAM_SIMULATED_RESULT", k_EResultOK));
    return std::make_unique<SimulatedSteam>(first, result);
}

bool SimulatedSteam::connect()
{
    return true;
}

ISteamUser *SimulatedSteam::user()
{
    return this;
}

std::vector<PendingCallback> SimulatedSteam::takeReadyCallbacks()
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<PendingCallback> ready;
    // The swap hands over the whole queue and leaves it empty in one step under the lock. A ticket
    // queued during dispatch therefore waits for the next call.
    ready.swap(_ready);
    return ready;
}

HAuthTicket SimulatedSteam::GetAuthSessionTicket(void *pTicket, int cbMaxTicket, uint32 *pcbTicket)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const HAuthTicket handle = _nextTicket;
    const std::string ticket = "orv-simulated-ticket-" + std::to_string(handle);
    // With the default first handle 0x80000001 the ticket reads orv-simulated-ticket-2147483649.
    // That is 31 bytes with no terminator, so cbMaxTicket must be at least 31. A short or missing
    // buffer queues nothing and does not use up the handle.
    if (!pTicket || cbMaxTicket < static_cast<int>(ticket.size())) {
        if (pcbTicket)
            *pcbTicket = 0;
        return k_HAuthTicketInvalid;
    }
    std::memcpy(pTicket, ticket.data(), ticket.size());
    if (pcbTicket)
        *pcbTicket = static_cast<uint32>(ticket.size());

    // After 0xFFFFFFFF the count wraps to 1 and skips 0.
    _nextTicket = handle == 0xFFFFFFFFu ? 1 : handle + 1;

    GetAuthSessionTicketResponse_t response {};
    response.m_hAuthTicket = handle;
    response.m_eResult = _ticketResult;
    PendingCallback pending;
    pending.callbackNumber = GetAuthSessionTicketResponse_t::k_iCallback;
    // The payload holds the response struct's raw bytes, and SteamAPI_RunCallbacks later passes a
    // pointer to them to the registered callbacks.
    pending.payload.resize(sizeof(response));
    std::memcpy(pending.payload.data(), &response, sizeof(response));
    _ready.push_back(std::move(pending));
    return handle;
}

}
