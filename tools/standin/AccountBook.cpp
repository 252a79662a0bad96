/*
 * Keeps the demo accounts and short-lived one-time login keys. The constructor gives each
 * tokenless account a random session token, and authenticate and isSessionToken compare secrets in
 * constant time. issueOneTimeKey records a pending login, which redeemOneTimeKey consumes exactly
 * once. After construction only _pending changes, and _mutex guards it.
 */
#include "AccountBook.h"

#include "Hex.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {
// A one-time address is followed at once by the launcher; an old one is a replay.
constexpr std::chrono::minutes kOneTimeLifetime(5);

bool sameSecret(const std::string &a, const std::string &b)
{
    // Different lengths are rejected at once; equal-length contents are compared with
    // CRYPTO_memcmp, whose time does not depend on where they differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
} // namespace

AccountBook::AccountBook(std::vector<Account> accounts) : _accounts(std::move(accounts))
{
    for (Account &account : _accounts) {
        // 24 random bytes for each account without a configured token.
        if (account.token.empty())
            account.token = randomHex(24);
    }
}

const Account *AccountBook::find(const std::string &login) const
{
    for (const Account &account : _accounts) {
        if (account.login == login)
            return &account;
    }
    return nullptr;
}

const Account *AccountBook::authenticate(const std::string &login, const std::string &password) const
{
    const Account *account = find(login);
    if (!account || !sameSecret(account->password, password))
        return nullptr;
    return account;
}

bool AccountBook::isSessionToken(const std::string &token) const
{
    for (const Account &account : _accounts) {
        if (sameSecret(account.token, token))
            return true;
    }
    return false;
}

// account must be an element of _accounts, as returned by find or authenticate, because its index
// is what gets stored. Expired entries are pruned on each issue.
std::string AccountBook::issueOneTimeKey(const Account &account, const std::string &redirect)
{
    const std::string key = randomHex(16);
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _pending.begin(); it != _pending.end();)
        it = it->second.expires < now ? _pending.erase(it) : std::next(it);
    _pending[key] = Pending{static_cast<size_t>(&account - _accounts.data()), redirect, now + kOneTimeLifetime};
    return key;
}

bool AccountBook::redeemOneTimeKey(const std::string &key, Account &account, std::string &redirect)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _pending.find(key);
    if (it == _pending.end())
        return false;
    const Pending pending = it->second;
    // The key is erased before the expiry check, so an expired key cannot be tried again either.
    _pending.erase(it);
    if (pending.expires < std::chrono::steady_clock::now())
        return false;
    account = _accounts[pending.account];
    redirect = pending.redirect;
    return true;
}

std::string AccountBook::randomHex(size_t bytes)
{
    std::string raw(bytes, '\0');
    // Throws rather than hand out a secret without random bytes behind it.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(raw.data()), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random numbers available");
    return toHex(reinterpret_cast<const unsigned char *>(raw.data()), raw.size());
}
