#include "LoginService.h"

#include "AccountBook.h"
#include "ServiceServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

const std::string kSchemePrefix = "orv://";

// Escapes the five characters that matter in HTML text and in double-quoted attributes; it is used
// for provider names, emails and whole href values.
std::string escapeHtml(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The address the login ends at. Only the launcher's own scheme is accepted: handing a
// session token to any other address would give it away.
bool readRedirect(const httplib::Request &request, std::string &redirect)
{
    redirect = request.has_param("redirect_url") ? request.get_param_value("redirect_url") : kSchemePrefix;
    return redirect.compare(0, kSchemePrefix.size(), kSchemePrefix) == 0;
}

} // namespace

LoginService::LoginService(AccountBook &accounts, std::string projectId)
    : _accounts(accounts), _projectId(std::move(projectId))
{
}

bool LoginService::load(const std::string &dataDir, std::string &error)
{
    const std::string path = (std::filesystem::path(dataDir) / "social_providers.json").string();
    std::ifstream in(path);
    // The no-throw parse gives a discarded value for malformed JSON instead of an exception.
    const auto list = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!in || list.is_discarded() || !list.is_array()) {
        error = "cannot read the provider list " + path;
        return false;
    }
    for (const auto &entry : list) {
        // A missing id or name reads as an empty string and so fails the check below.
        Provider provider{entry.value("id", std::string()), entry.value("name", std::string())};
        // The id alphabet matches the /social/([a-z0-9-]+) route, so every loaded provider's page
        // can be reached. One bad entry fails the whole load, but providers read before it remain
        // in _providers.
        if (provider.id.empty() || provider.name.empty()
            || provider.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos) {
            error = path + ": every provider needs an \"id\" (a-z, 0-9, -) and a \"name\"";
            return false;
        }
        _providers.push_back(provider);
    }
    return true;
}

bool LoginService::admit(const httplib::Request &request, std::string &redirect, Reply &refusal) const
{
    // The project is checked first, so a wrong project gets 404 even when its redirect would also
    // be refused.
    if (request.get_param_value("projectId") != _projectId) {
        refusal = Reply::loginError(404, "Unknown project.");
        return false;
    }
    if (!readRedirect(request, redirect)) {
        refusal = Reply::loginError(400, "The redirect address is not allowed.");
        return false;
    }
    return true;
}

void LoginService::install(ServiceServer &server)
{
    server.post("/api/proxy/login", [this, &server](const httplib::Request &request, const Fault &) {
        std::string redirect;
        Reply refusal;
        if (!admit(request, redirect, refusal))
            return refusal;
        const auto body = nlohmann::ordered_json::parse(request.body, nullptr, false);
        // The body must be a JSON object with string username and password; remember_me may be
        // absent but must be a boolean when present.
        if (body.is_discarded() || !body.is_object() || !body.contains("username") || !body["username"].is_string()
            || !body.contains("password") || !body["password"].is_string()
            || (body.contains("remember_me") && !body["remember_me"].is_boolean()))
            return Reply::loginError(400, "Malformed login request.");
        const Account *account =
            _accounts.authenticate(body["username"].get<std::string>(), body["password"].get<std::string>());
        if (!account)
            return Reply::loginError(401, "Invalid login or password.");
        // The checked redirect is stored with the key, so the session step needs no query of its
        // own and cannot be sent to a different address.
        const std::string key = _accounts.issueOneTimeKey(*account, redirect);
        return Reply::json(200, {{"login_url", server.baseUrl() + "/api/proxy/session/" + key}});
    });

    server.get("/api/proxy/session/([0-9a-f]+)", [this](const httplib::Request &request, const Fault &) {
        Account account;
        std::string redirect;
        if (!_accounts.redeemOneTimeKey(request.matches[1], account, redirect))
            return Reply::loginError(410, "This login address has expired or was already used.");
        // The launcher takes everything after "token=" as the token, so it comes last.
        return Reply::redirect(redirect + "?token=" + account.token);
    });

    server.get("/api/social/login_urls", [this, &server](const httplib::Request &request, const Fault &) {
        std::string redirect;
        Reply refusal;
        if (!admit(request, redirect, refusal))
            return refusal;
        // Without a locale parameter, "en_XX" is passed on.
        const std::string locale = request.has_param("locale") ? request.get_param_value("locale") : "en_XX";
        // Written in the service's own order, which the launcher must keep.
        nlohmann::ordered_json providers = nlohmann::ordered_json::object();
        // The object is keyed by display name in load order. Two providers with the same name
        // would leave one key, holding the later provider's address at the earlier one's position.
        for (const Provider &provider : _providers) {
            // Each address carries the project, redirect and locale as percent-encoded query
            // parameters, so the provider page receives the same redirect to check again.
            providers[provider.name] = server.baseUrl() + "/social/" + provider.id
                + "?projectId=" + httplib::detail::encode_query_param(_projectId)
                + "&redirect_url=" + httplib::detail::encode_query_param(redirect)
                + "&locale=" + httplib::detail::encode_query_param(locale);
        }
        return Reply::json(200, providers);
    });

    server.get("/social/([a-z0-9-]+)", [this](const httplib::Request &request, const Fault &) {
        const std::string id = request.matches[1];
        const auto provider = std::find_if(_providers.begin(), _providers.end(),
                                           [&id](const Provider &p) { return p.id == id; });
        // An id that matches the route pattern but no loaded provider gets 404.
        if (provider == _providers.end())
            return Reply::error(404, "Unknown provider.");
        std::string redirect;
        // A browser opens this page directly from the listed address, so the redirect is checked
        // again here.
        if (!readRedirect(request, redirect))
            return Reply::error(400, "The redirect address is not allowed.");
        std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Sign in with "
            + escapeHtml(provider->name)
            + "</title><style>body{font-family:sans-serif;background:#1d2230;color:#eee;text-align:center;"
              "padding-top:60px}a.button{display:inline-block;margin:8px;padding:12px 28px;border-radius:6px;"
              "background:#4a7bd0;color:#fff;text-decoration:none}</style></head><body>\n<h1>"
            + escapeHtml(provider->name) + "</h1>\n<p>Choose the account to continue with.</p>\n";
        for (const Account &account : _accounts.accounts()) {
            // The launcher reads this address without a "?" after the scheme.
            const std::string target = redirect + "token=" + httplib::detail::encode_query_param(account.token)
                + "&email=" + httplib::detail::encode_query_param(account.email);
            // The whole address is escaped, so the "&" between its parameters is written as
            // "&amp;" and read back as "&" by the browser.
            page += "<p><a class=\"button\" href=\"" + escapeHtml(target) + "\">Continue as "
                + escapeHtml(account.email) + "</a></p>\n";
        }
        page += "</body></html>\n";
        return Reply::text(200, page, "text/html; charset=utf-8");
    });
}
