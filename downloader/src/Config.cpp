#include "Config.h"

#include "FileSystem.h"
#include "Manifest.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orv::dl {

std::string Config::defaultPath()
{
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
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        error = "The downloader configuration " + path + " is not valid JSON.";
        return false;
    }
    config = Config();
    std::string key;
    try {
        config.contentUrl = document.value("content_url", std::string());
        config.channel = document.value("channel", config.channel);
        key = document.value("public_key", std::string());
        config.bandwidthLimit = document.value("bandwidth_limit", int64_t(0));
        config.proxy = document.value("proxy", std::string());
        config.lowSpeedSeconds = document.value("low_speed_seconds", config.lowSpeedSeconds);
        config.maxRetries = document.value("max_retries", config.maxRetries);
    } catch (const nlohmann::json::exception &) {
        error = "The downloader configuration " + path + " has a value of the wrong type.";
        return false;
    }
    if (config.contentUrl.rfind("http://", 0) != 0 && config.contentUrl.rfind("https://", 0) != 0) {
        error = "The downloader configuration has no http(s) \"content_url\".";
        return false;
    }
    if (config.contentUrl.back() != '/')
        config.contentUrl += '/';
    if (!Signature::publicKeyFromBase64(key, config.publicKey)) {
        error = "The downloader configuration has no valid \"public_key\".";
        return false;
    }
    if (!Manifest::isValidChannel(config.channel)) {
        error = "The downloader configuration has an invalid \"channel\".";
        return false;
    }
    if (config.lowSpeedSeconds < 1)
        config.lowSpeedSeconds = 1;
    if (config.maxRetries < 0)
        config.maxRetries = 0;
    return true;
}

} // namespace orv::dl
