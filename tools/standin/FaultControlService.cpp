/*
 * Installs GET, POST and DELETE handlers on /_control/faults that list, add to and clear the
 * shared FaultTable. Each handler first refuses with 403 unless the request came from a loopback
 * address.
 */
#include "FaultControlService.h"

#include "FaultTable.h"
#include "ServiceServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {
const char *const kRoute = "/_control/faults";

bool fromThisMachine(const httplib::Request &request)
{
    // Only these two exact loopback spellings pass; another form of a local address, such as an
    // IPv4-mapped IPv6 one, is refused.
    return request.remote_addr == "127.0.0.1" || request.remote_addr == "::1";
}
} // namespace

FaultControlService::FaultControlService(FaultTable &faults) : _faults(faults)
{
}

void FaultControlService::install(ServiceServer &server)
{
    server.control("GET", kRoute, [this](const httplib::Request &request, const Fault &) {
        if (!fromThisMachine(request))
            return Reply::error(403, "Faults are controlled from this machine only.");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Fault &fault : _faults.list())
            list.push_back(fault.toJson());
        return Reply::json(200, {{"faults", list}});
    });
    server.control("POST", kRoute, [this](const httplib::Request &request, const Fault &) {
        if (!fromThisMachine(request))
            return Reply::error(403, "Faults are controlled from this machine only.");
        // The no-throw parse gives a discarded value for bad JSON, which the check below turns
        // into 400.
        const auto object = nlohmann::ordered_json::parse(request.body, nullptr, false);
        Fault fault;
        std::string error;
        if (object.is_discarded() || !Fault::fromJson(object, fault, error))
            return Reply::error(400, error.empty() ? "The body is not JSON." : error);
        _faults.add(fault);
        // The answer echoes the fault as stored, with every default filled in.
        return Reply::json(201, {{"fault", fault.toJson()}});
    });
    server.control("DELETE", kRoute, [this](const httplib::Request &request, const Fault &) {
        if (!fromThisMachine(request))
            return Reply::error(403, "Faults are controlled from this machine only.");
        // No single fault can be removed; all of them are dropped at once, and the answer shows
        // the now empty list.
        _faults.clear();
        return Reply::json(200, {{"faults", nlohmann::ordered_json::array()}});
    });
}
