#pragma once

class AccountBook;
struct Account;
class ServiceServer;

// The local Steam exchange: turns a Steam session ticket handle into the orv:// address
// carrying a session token and the account's e-mail address.
class SteamExchangeService
{
public:
    explicit SteamExchangeService(const Account &account);
    void install(ServiceServer &server);

private:
    const Account &_account;
};
