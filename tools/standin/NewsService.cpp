/*
 * Registers the news service's routes: paged news, banner news and banner groups for the
 * configured project, pictures from the data folder, and generated placeholder pages for /site/
 * links. Locales resolve through the catalog, with English as the fallback. A news page is a slice
 * of the catalog's newest-first array, with next_url pointing at the following slice while items
 * remain.
 */
#include "NewsService.h"

#include "ServiceServer.h"
#include "StaticFiles.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

constexpr int64_t kDefaultPageSize = 50;
constexpr int64_t kMaxPageSize = 100;

// A non-negative whole number from the query, or `fallback` when absent; false when malformed.
bool readCount(const httplib::Request &request, const char *key, int64_t fallback, int64_t &value)
{
    if (!request.has_param(key)) {
        value = fallback;
        return true;
    }
    const std::string text = request.get_param_value(key);
    // At most nine digits are taken, so stoll cannot overflow and offset + limit stays far inside
    // int64; signs, spaces and empty values are refused.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(text);
    return true;
}

std::string localeOf(const httplib::Request &request)
{
    return request.has_param("locale") ? request.get_param_value("locale") : "en";
}

std::string titleFromSlug(std::string slug)
{
    for (char &c : slug) {
        if (c == '-')
            c = ' ';
    }
    if (!slug.empty())
        slug[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(slug[0])));
    return slug;
}

} // namespace

NewsService::NewsService(const NewsCatalog &catalog, std::string projectId, std::string dataDir)
    : _catalog(catalog), _projectId(std::move(projectId)), _dataDir(std::move(dataDir))
{
}

void NewsService::install(ServiceServer &server)
{
    server.get("/projects/([^/]+)/news", [this, &server](const httplib::Request &request, const Fault &) {
        // Each project route compares the id in the path with the configured one and answers 404
        // for any other.
        if (request.matches[1] != _projectId)
            return Reply::error(404, "Unknown project.");
        int64_t limit = 0;
        int64_t offset = 0;
        // limit defaults to 50 and must lie between 1 and 100; 0 is refused here even though
        // readCount accepts it.
        if (!readCount(request, "limit", kDefaultPageSize, limit) || limit < 1 || limit > kMaxPageSize)
            return Reply::error(400, "\"limit\" must be a number from 1 to " + std::to_string(kMaxPageSize) + ".");
        if (!readCount(request, "offset", 0, offset))
            return Reply::error(400, "\"offset\" must be a number.");
        // The locale is resolved first so that next_url carries the language actually served.
        const std::string locale = _catalog.resolveLocale(localeOf(request));
        const auto &all = _catalog.news(locale);
        const int64_t total = static_cast<int64_t>(all.size());
        // With 120 items, limit 50 and offset 100, end is 120, the page holds 20 items and there
        // is no next_url. At offset 0, end is 50 and next_url asks for offset=50. An offset past
        // the end gives an empty page.
        const int64_t end = std::min(total, offset + limit);
        nlohmann::ordered_json page = nlohmann::ordered_json::array();
        for (int64_t i = offset; i < end; ++i)
            page.push_back(all[static_cast<size_t>(i)]);
        nlohmann::ordered_json answer = {{"news", page}};
        if (end < total) {
            answer["next_url"] = server.baseUrl() + "/projects/" + _projectId + "/news?limit=" + std::to_string(limit)
                + "&locale=" + httplib::detail::encode_query_param(locale) + "&offset=" + std::to_string(end);
        }
        return Reply::json(200, answer);
    });

    server.get("/projects/([^/]+)/banner_news", [this](const httplib::Request &request, const Fault &) {
        if (request.matches[1] != _projectId)
            return Reply::error(404, "Unknown project.");
        // The raw locale is passed on, and the catalog resolves it, so an unknown locale gets
        // English.
        return Reply::json(200, {{"banner_news", _catalog.bannerNews(localeOf(request))}});
    });

    server.get("/projects/([^/]+)/banner_groups", [this](const httplib::Request &request, const Fault &) {
        if (request.matches[1] != _projectId)
            return Reply::error(404, "Unknown project.");
        return Reply::json(200, {{"banner_groups", _catalog.bannerGroups(localeOf(request))}});
    });

    server.get("/images/(.+)", [this](const httplib::Request &request, const Fault &fault) {
        // The fault matched for this request is passed on together with the rest of the path,
        // resolved under the data folder's images directory.
        return StaticFiles::serve(request, (std::filesystem::path(_dataDir) / "images").string(), request.matches[1],
                                  fault);
    });

    // The pages that banner actions and the launcher's web links open in the browser.
    server.get("/site/([a-z0-9-]+)", [](const httplib::Request &request, const Fault &) {
        // The route admits only a-z, 0-9 and -, so "patch-notes" becomes "Patch notes" and the
        // title holds no markup characters.
        const std::string title = titleFromSlug(request.matches[1]);
        return Reply::text(200,
                           "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title
                               + "</title></head><body style=\"font-family:sans-serif\"><h1>" + title
                               + "</h1><p>This page stands in for the game's web site.</p></body></html>\n",
                           "text/html; charset=utf-8");
    });
}
