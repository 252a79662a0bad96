#include "SteamExchangeService.h"

#include "AccountBook.h"
#include "ServiceServer.h"

#include <httplib.h>

SteamExchangeService::SteamExchangeService(const Account &account) : _account(account)
{
}

void SteamExchangeService::install(ServiceServer &server)
{
    server.get("/", [this](const httplib::Request &request, const Fault &) {
        // The handle is an unsigned 32-bit number written in decimal.
        const std::string ticket = request.get_param_value("ticket");
        // Allowing at most ten digits keeps stoull from overflowing. "4294967296" passes the
        // length check but exceeds 0xffffffff and is refused. The ticket's value is not used
        // beyond this check.
        if (ticket.empty() || ticket.size() > 10 || ticket.find_first_not_of("0123456789") != std::string::npos
            || std::stoull(ticket) > 0xffffffffULL)
            return Reply::text(400, "A \"ticket\" query item with the decimal ticket handle is required.\n");
        return Reply::text(200, "orv://token=" + httplib::detail::encode_query_param(_account.token)
                                    + "&email=" + httplib::detail::encode_query_param(_account.email));
    });
}
