/*
 * Result codes that ticket answers carry; the values are not contiguous.
 */
#pragma once
#include "steamtypes.h"
enum EResult {
    k_EResultNone = 0,
    k_EResultOK = 1,
    k_EResultFail = 2,
    k_EResultNoConnection = 3,
    k_EResultInvalidParam = 8,
    k_EResultTimeout = 16,
};
