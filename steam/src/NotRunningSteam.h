#pragma once

#include "SteamBackend.h"

namespace orvsteam {

// The default back end: behaves as a machine on which no Steam client runs.
class NotRunningSteam final : public SteamBackend {
public:
    bool connect() override;
    ISteamUser *user() override;
    std::vector<PendingCallback> takeReadyCallbacks() override;
};

}
