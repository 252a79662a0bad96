/*
 * Finds the settings file and parses it into a Config. The file must be a JSON object; string
 * fields are type-checked and counts are read as non-negative whole numbers. The URL, public key
 * and channel are then validated. Each failure writes a message naming the problem into error and
 * returns false, and config may already be partly overwritten by then.
 */
#include "Config.h"

#include "FileSystem.h"
#include "JsonInteger.h"
#include "Manifest.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orv::dl {

std::string Config::defaultPath()
{
    // An empty variable counts as unset.
    if (const char *overridden = std::getenv("ORV_DOWNLOADER_CONFIG"); overridden && *overridden)
        return overridden;
    return FileSystem::executableFolder() + "/downloader.json";
}

bool Config::load(const std::string &path, Config &config, std::string &error)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = "The downloader configuration " + path + " is missing.";
        return false;
    }
    std::stringstream text;
    text << stream.rdbuf();
    // Parsing without exceptions turns bad JSON into a discarded value, which fails the object
    // check below.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        error = "The downloader configuration " + path + " is not valid JSON.";
        return false;
    }
    // Resetting first means keys missing from the file take the defaults rather than values from
    // an earlier load.
    config = Config();
    std::string key;
    try {
        config.contentUrl = document.value("content_url", std::string());
        config.channel = document.value("channel", config.channel);
        key = document.value("public_key", std::string());
        config.proxy = document.value("proxy", std::string());
    } catch (const nlohmann::json::exception &) {
        error = "The downloader configuration " + path + " has a value of the wrong type.";
        return false;
    }
    // Whole numbers, none negative: a float, a sign or a value past the field's range is refused.
    const auto readCount = [&document](const char *name, auto &value) {
        // Works on a copy, so a refused number never lands in the field.
        auto number = value;
        if (!JsonInteger::readOptional(document, name, number) || number < 0)
            return false;
        value = number;
        return true;
    };
    // All three are read before any is checked, since the initializer list makes every call. The
    // first bad one in the listed order is reported.
    for (const auto &[name, ok] : {std::pair{"bandwidth_limit", readCount("bandwidth_limit", config.bandwidthLimit)},
                                   std::pair{"low_speed_seconds", readCount("low_speed_seconds", config.lowSpeedSeconds)},
                                   std::pair{"max_retries", readCount("max_retries", config.maxRetries)}}) {
        if (!ok) {
            error = "The downloader configuration " + path + " has an invalid \"" + name
                + "\" (a whole number from 0 is expected).";
            return false;
        }
    }
    if (config.contentUrl.rfind("http://", 0) != 0 && config.contentUrl.rfind("https://", 0) != 0) {
        error = "The downloader configuration has no http(s) \"content_url\".";
        return false;
    }
    // The prefix check guarantees a non-empty string here. The trailing '/' lets pack and file
    // names be appended directly.
    if (config.contentUrl.back() != '/')
        config.contentUrl += '/';
    if (!Signature::publicKeyFromBase64(key, config.publicKey)) {
        error = "The downloader configuration has no valid \"public_key\" (the base64 form of an Ed25519 "
                "public key; an all-zero or small-order key is refused).";
        return false;
    }
    if (!Manifest::isValidChannel(config.channel)) {
        error = "The downloader configuration has an invalid \"channel\".";
        return false;
    }
    // Zero is raised to one second, since libcurl treats a zero low-speed time as no limit.
    if (config.lowSpeedSeconds < 1)
        config.lowSpeedSeconds = 1;
    return true;
}

} // namespace orv::dl
