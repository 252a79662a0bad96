#pragma once

#include <string>

class AccountBook;
class ServiceServer;

// The game content server: the files of the content folder under /content/, for the
// downloader library, behind a bearer token.
class ContentService
{
public:
    // An empty token and no session tokens means anyone may download.
    ContentService(std::string root, std::string token, bool acceptSessionTokens, const AccountBook &accounts);
    void install(ServiceServer &server);

private:
    bool authorised(const std::string &authorization) const;

    std::string _root;
    std::string _token;
    bool _acceptSessionTokens;
    const AccountBook &_accounts;
};
