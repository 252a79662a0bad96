#pragma once

#include "Reply.h"

#include <string>
#include <vector>

namespace httplib {
struct Request;
}
class AccountBook;
class ServiceServer;

// The login service: password login with one-time addresses, the list of social
// providers, and each provider's sign-in page that hands the token back through orv://.
class LoginService
{
public:
    LoginService(AccountBook &accounts, std::string projectId);

    // Reads the providers list (data_dir/social_providers.json).
    bool load(const std::string &dataDir, std::string &error);
    void install(ServiceServer &server);

private:
    struct Provider
    {
        std::string id;   // used in the provider page's path
        std::string name; // the name the launcher shows
    };

    // The checks every login request passes: our project, and a return address of our own
    // scheme; false with the answer to give otherwise.
    bool admit(const httplib::Request &request, std::string &redirect, Reply &refusal) const;

    AccountBook &_accounts;
    std::string _projectId;
    std::vector<Provider> _providers;
};
