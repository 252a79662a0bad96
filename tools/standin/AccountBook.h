#pragma once

#include "StandinConfig.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The demo accounts with their session tokens, and the one-time login addresses handed
// out by a password login. Used from many server threads.
class AccountBook
{
public:
    explicit AccountBook(std::vector<Account> accounts);

    const std::vector<Account> &accounts() const { return _accounts; }
    const Account *find(const std::string &login) const;
    // The account that signs in with this login and password; null when none does.
    const Account *authenticate(const std::string &login, const std::string &password) const;
    bool isSessionToken(const std::string &token) const;

    // A fresh secret for a one-time address, remembered until redeemed or expired.
    std::string issueOneTimeKey(const Account &account, const std::string &redirect);
    // The account and redirect behind a one-time key; the key is gone afterwards.
    bool redeemOneTimeKey(const std::string &key, Account &account, std::string &redirect);

    static std::string randomHex(size_t bytes);

private:
    struct Pending
    {
        size_t account;
        std::string redirect;
        std::chrono::steady_clock::time_point expires;
    };

    std::vector<Account> _accounts;
    std::mutex _mutex;
    std::map<std::string, Pending> _pending;
};
