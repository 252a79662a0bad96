/*
 * Answers every back-end query as if no Steam client were present: connection fails, there is no
 * user and no callbacks.
 */
#include "NotRunningSteam.h"

namespace orvsteam {

bool NotRunningSteam::connect()
{
    return false;
}

ISteamUser *NotRunningSteam::user()
{
    return nullptr;
}

std::vector<PendingCallback> NotRunningSteam::takeReadyCallbacks()
{
    return {};
}

}
