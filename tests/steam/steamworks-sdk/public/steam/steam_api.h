#pragma once
// A folder in the shape of the Steamworks SDK's public headers, written for this project so
// that the build against the SDK is compiled in CI. Only the names the launcher uses.
#include <cstddef>

#include "isteamuser.h"
#include "steam_api_common.h"

S_API bool SteamAPI_Init();
S_API void SteamAPI_Shutdown();
S_API void SteamAPI_RunCallbacks();
ISteamUser *SteamUser();
