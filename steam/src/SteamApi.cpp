/*
 * Implements the flat Steam API entry points over one process-wide state. SteamAPI_Init picks a
 * back end from the environment and keeps it only if it connects. SteamAPI_RunCallbacks drains the
 * back end's ready results and dispatches each one by number to the registered callbacks, and
 * SteamAPI_Shutdown drops the back end. Registering and unregistering callbacks go to the registry
 * without taking the state's mutex, whether or not Steam is running.
 */
#include "steam/SteamApi.h"

#include "CallbackRegistry.h"
#include "SteamBackend.h"

#include <memory>
#include <mutex>

namespace {

struct SteamState {
    std::mutex mutex;
    std::unique_ptr<orvsteam::SteamBackend> backend;
    bool running = false;
    orvsteam::CallbackRegistry callbacks;
};

// Never destroyed: objects holding callbacks may outlive the library's static data at exit.
SteamState &state()
{
    static SteamState *instance = new SteamState;
    return *instance;
}

}

bool SteamAPI_Init()
{
    SteamState &steam = state();
    std::lock_guard<std::mutex> lock(steam.mutex);
    // A second Init while running keeps the existing back end and does not reconnect.
    if (steam.running)
        return true;
    steam.backend = orvsteam::SteamBackend::fromEnvironment();
    steam.running = steam.backend->connect();
    if (!steam.running)
        steam.backend.reset();
    return steam.running;
}

void SteamAPI_Shutdown()
{
    SteamState &steam = state();
    std::lock_guard<std::mutex> lock(steam.mutex);
    steam.running = false;
    steam.backend.reset();
}

void SteamAPI_RunCallbacks()
{
    SteamState &steam = state();
    std::vector<orvsteam::PendingCallback> ready;
    {
        std::lock_guard<std::mutex> lock(steam.mutex);
        if (!steam.running)
            return;
        // steam.mutex is a plain std::mutex, so a callback calling SteamUser() while it is held
        // would deadlock. The payload bytes stay alive in ready until the loop below ends.
        ready = steam.backend->takeReadyCallbacks();
    }
    // Run outside the lock: a callback may ask Steam for more.
    for (orvsteam::PendingCallback &pending : ready)
        steam.callbacks.dispatch(pending.callbackNumber, pending.payload.data());
}

ISteamUser *SteamUser()
{
    SteamState &steam = state();
    std::lock_guard<std::mutex> lock(steam.mutex);
    return steam.running ? steam.backend->user() : nullptr;
}

void SteamAPI_RegisterCallback(CCallbackBase *pCallback, int iCallback)
{
    if (!pCallback)
        return;
    // The callback number is stored on the object itself before the object joins the registry.
    pCallback->m_iCallback = iCallback;
    pCallback->m_bRegistered = true;
    state().callbacks.add(pCallback);
}

void SteamAPI_UnregisterCallback(CCallbackBase *pCallback)
{
    if (!pCallback)
        return;
    state().callbacks.remove(pCallback);
    pCallback->m_bRegistered = false;
}
