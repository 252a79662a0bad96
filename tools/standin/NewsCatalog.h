#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

// The demo content of the news service, per language: news, banner news, banner groups.
// Read once at start; "{web}" in any text becomes the web service's address.
class NewsCatalog
{
public:
    bool load(const std::string &dataDir, const std::string &webBaseUrl, std::string &error);

    // The language actually served for a requested one: itself when present, else English.
    std::string resolveLocale(const std::string &requested) const;
    const nlohmann::ordered_json &news(const std::string &locale) const;
    const nlohmann::ordered_json &bannerNews(const std::string &locale) const;
    const nlohmann::ordered_json &bannerGroups(const std::string &locale) const;

private:
    struct Language
    {
        nlohmann::ordered_json news;         // array, newest first
        nlohmann::ordered_json bannerNews;   // array
        nlohmann::ordered_json bannerGroups; // array, in the service's own (unsorted) order
    };

    const Language &language(const std::string &locale) const;

    std::map<std::string, Language> _languages;
};
