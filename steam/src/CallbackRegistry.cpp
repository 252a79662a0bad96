/*
 * Keeps the list of registered Steam callbacks behind a recursive mutex and runs those that match
 * a callback number. dispatch works on a copy, so a callback may add or remove entries, itself
 * included, while it runs.
 */
#include "CallbackRegistry.h"

#include "steam/SteamCallback.h"

#include <algorithm>

namespace orvsteam {

void CallbackRegistry::add(CCallbackBase *callback)
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    // Adding a callback that is already listed changes nothing.
    if (std::find(_callbacks.begin(), _callbacks.end(), callback) == _callbacks.end())
        _callbacks.push_back(callback);
}

void CallbackRegistry::remove(CCallbackBase *callback)
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _callbacks.erase(std::remove(_callbacks.begin(), _callbacks.end(), callback), _callbacks.end());
}

bool CallbackRegistry::contains(CCallbackBase *callback)
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return std::find(_callbacks.begin(), _callbacks.end(), callback) != _callbacks.end();
}

void CallbackRegistry::dispatch(int callbackNumber, void *payload)
{
    std::vector<CCallbackBase *> snapshot;
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        // The lock is released before any callback runs; one added during dispatch is not in the
        // copy and waits for the next dispatch.
        snapshot = _callbacks;
    }
    for (CCallbackBase *callback : snapshot) {
        // Checked again right before the call: an earlier callback may have removed it.
        if (contains(callback) && callback->GetICallback() == callbackNumber)
            callback->Run(payload);
    }
}

}
