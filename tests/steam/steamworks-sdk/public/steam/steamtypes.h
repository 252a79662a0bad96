#pragma once
// Value types as the Steamworks SDK declares them (only those the launcher uses).
typedef unsigned int uint32;
typedef unsigned long long uint64;
typedef uint32 HAuthTicket;
const HAuthTicket k_HAuthTicketInvalid = 0;
