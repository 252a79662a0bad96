#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One injected misbehaviour: which requests it hits and what it does to their answers.
struct Fault
{
    std::string route;           // path prefix the fault applies to; empty = no fault at all
    std::string service;         // "login", "web" or "steam"; empty = every service
    int64_t count = -1;          // requests left before it is removed; -1 = until cleared
    int64_t latencyMs = 0;       // delay before the answer starts
    int status = 0;              // answer this status with an error body instead
    int64_t dropAfterBytes = -1; // close the connection after this many body bytes
    int64_t stallAfterBytes = -1; // stop sending after this many body bytes ...
    int64_t stallMs = 0;         // ... for this long, then close
    int64_t bandwidthBps = 0;    // cap on the body's send rate, bytes per second
    bool ignoreRange = false;    // answer range requests with the whole file
    bool corrupt = false;        // flip bytes of the body, keeping its length

    // Reads a fault object; on failure returns false and says why in `error`.
    static bool fromJson(const nlohmann::ordered_json &object, Fault &fault, std::string &error);
    nlohmann::ordered_json toJson() const;
};
