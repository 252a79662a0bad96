/*
 * Loads each language's news, banner news and banner groups from JSON files under the data folder,
 * replaces every "{web}" in their strings with the web address, and keeps them in a map keyed by
 * locale. A lookup for an unknown locale falls back to English. load refuses to succeed without
 * English, so the at() lookup cannot miss after a successful load.
 */
#include "NewsCatalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const std::string kFallbackLocale = "en";

void fillAddresses(nlohmann::ordered_json &value, const std::string &webBaseUrl)
{
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        for (size_t at = text.find("{web}"); at != std::string::npos; at = text.find("{web}", at + webBaseUrl.size()))
            text.replace(at, 5, webBaseUrl);
        value = text;
    } else if (value.is_structured()) {
        // Arrays and objects are walked recursively, so placeholders in nested members are
        // replaced too; numbers and booleans are left alone.
        for (auto &child : value)
            fillAddresses(child, webBaseUrl);
    }
}

bool readList(const fs::path &path, const char *member, const std::string &webBaseUrl, nlohmann::ordered_json &list,
              std::string &error)
{
    std::ifstream in(path);
    auto document = nlohmann::ordered_json::parse(in, nullptr, false);
    // A stream that failed, malformed JSON, or a document without the named array all give the
    // same error, which names the file.
    if (!in || document.is_discarded() || !document.is_object() || !document.contains(member)
        || !document[member].is_array()) {
        error = "cannot read " + path.string() + " (an object with the array \"" + member + "\")";
        return false;
    }
    list = std::move(document[member]);
    fillAddresses(list, webBaseUrl);
    return true;
}

} // namespace

bool NewsCatalog::load(const std::string &dataDir, const std::string &webBaseUrl, std::string &error)
{
    const fs::path root(dataDir);
    std::error_code ec;
    // A missing news folder sets ec and yields no entries, which the English check below then
    // reports. Each news/<locale>.json needs matching banner_news and banner_groups files, and any
    // missing one fails the whole load.
    for (const auto &entry : fs::directory_iterator(root / "news", ec)) {
        if (entry.path().extension() != ".json")
            continue;
        // The file name without its extension is the locale, so news/de.json gives "de".
        const std::string locale = entry.path().stem().string();
        Language language;
        if (!readList(entry.path(), "news", webBaseUrl, language.news, error)
            || !readList(root / "banner_news" / (locale + ".json"), "banner_news", webBaseUrl, language.bannerNews,
                         error)
            || !readList(root / "banner_groups" / (locale + ".json"), "banner_groups", webBaseUrl,
                         language.bannerGroups, error))
            return false;
        // Sorted newest first by the "date" member; an entry without one counts as 0 and goes
        // last, and the stable sort keeps file order between equal dates.
        std::stable_sort(language.news.begin(), language.news.end(),
                         [](const auto &a, const auto &b) { return a.value("date", 0) > b.value("date", 0); });
        _languages[locale] = std::move(language);
    }
    if (_languages.count(kFallbackLocale) == 0) {
        error = "no English news in " + (root / "news").string();
        return false;
    }
    return true;
}

std::string NewsCatalog::resolveLocale(const std::string &requested) const
{
    // If only "en" and "de" are loaded, "fr" resolves to "en".
    return _languages.count(requested) ? requested : kFallbackLocale;
}

const NewsCatalog::Language &NewsCatalog::language(const std::string &locale) const
{
    return _languages.at(resolveLocale(locale));
}

const nlohmann::ordered_json &NewsCatalog::news(const std::string &locale) const
{
    return language(locale).news;
}

const nlohmann::ordered_json &NewsCatalog::bannerNews(const std::string &locale) const
{
    return language(locale).bannerNews;
}

const nlohmann::ordered_json &NewsCatalog::bannerGroups(const std::string &locale) const
{
    return language(locale).bannerGroups;
}
