#pragma once

// The Steam client interface the launcher uses. Built against our own layer (OrvSteam) by
// default; with ORV_STEAMWORKS_SDK_DIR set, the same names come from the Steamworks SDK.
#if defined(ORV_STEAM_USE_STEAMWORKS)
#include <steam/steam_api.h>
#else

#include "steam/ISteamUser.h"
#include "steam/SteamCallback.h"
#include "steam/SteamTypes.h"
#include "steam/orvsteam_export.h"

// Connects to the Steam client. False when no client runs (the default back end) or the
// connection fails; everything else then stays inert: SteamUser() is null.
ORVSTEAM_EXPORT bool SteamAPI_Init();
ORVSTEAM_EXPORT void SteamAPI_Shutdown();

// Delivers every result Steam has ready to the registered callbacks, on the calling thread.
ORVSTEAM_EXPORT void SteamAPI_RunCallbacks();

// The logged-in user; null unless SteamAPI_Init succeeded.
ORVSTEAM_EXPORT ISteamUser *SteamUser();

#endif
