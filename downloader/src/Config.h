#pragma once
// The library's own settings, from "downloader.json" beside the launcher executable
// (or the file that the environment variable ORV_DOWNLOADER_CONFIG names).

#include "Signature.h"

#include <cstdint>
#include <string>

namespace orv::dl {

struct Config {
    std::string contentUrl;       // "content_url", ends with '/'
    std::string channel = "live"; // "channel"
    PublicKey publicKey{};        // "public_key", base64 of the raw Ed25519 key
    int64_t bandwidthLimit = 0;   // "bandwidth_limit", bytes per second, 0 = none
    std::string proxy;            // "proxy", a libcurl proxy address, empty = none
    int lowSpeedSeconds = 20;     // "low_speed_seconds": a transfer below 1 KiB/s that long is retried
    int maxRetries = 8;           // "max_retries" per request before the job fails

    static std::string defaultPath();
    static bool load(const std::string &path, Config &config, std::string &error);
};

} // namespace orv::dl
