/*
 * Serves files under /content/ from a root folder behind an optional bearer check. Requests pass
 * freely when no static token is set and session tokens are off. Otherwise the header must start
 * with "Bearer " and carry either the static token, compared in constant time, or a session token
 * of the AccountBook. The AccountBook is held by reference, so it must outlive the service.
 */
#include "ContentService.h"

#include "AccountBook.h"
#include "ServiceServer.h"
#include "StaticFiles.h"

#include <httplib.h>
#include <openssl/crypto.h>

ContentService::ContentService(std::string root, std::string token, bool acceptSessionTokens,
                               const AccountBook &accounts)
    : _root(std::move(root)), _token(std::move(token)), _acceptSessionTokens(acceptSessionTokens), _accounts(accounts)
{
}

bool ContentService::authorised(const std::string &authorization) const
{
    if (_token.empty() && !_acceptSessionTokens)
        return true;
    const std::string scheme = "Bearer ";
    if (authorization.compare(0, scheme.size(), scheme) != 0)
        return false;
    const std::string presented = authorization.substr(scheme.size());
    if (!_token.empty() && presented.size() == _token.size()
        && CRYPTO_memcmp(presented.data(), _token.data(), _token.size()) == 0)
        return true;
    return _acceptSessionTokens && _accounts.isSessionToken(presented);
}

void ContentService::install(ServiceServer &server)
{
    server.get("/content/(.*)", [this](const httplib::Request &request, const Fault &fault) {
        if (!authorised(request.get_header_value("Authorization"))) {
            // The refusal carries WWW-Authenticate to name the bearer scheme to the client.
            Reply refused = Reply::error(401, "A valid bearer token is required.");
            refused.headers.emplace_back("WWW-Authenticate", "Bearer realm=\"orv-content\"");
            return refused;
        }
        // The token check comes first, so an unauthorised client gets 401 even when no folder is
        // configured.
        if (_root.empty())
            return Reply::error(404, "No content folder is configured.");
        // matches[1] is the path after /content/, and StaticFiles applies the request's fault to
        // the reply.
        return StaticFiles::serve(request, _root, request.matches[1], fault);
    });
}
