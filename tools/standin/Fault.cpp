#include "Fault.h"

#include <nlohmann/json.hpp>

namespace {

bool readInteger(const nlohmann::ordered_json &object, const char *key, int64_t &value, std::string &error)
{
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_number_integer()) {
        error = std::string("\"") + key + "\" must be an integer";
        return false;
    }
    value = it->get<int64_t>();
    return true;
}

bool readFlag(const nlohmann::ordered_json &object, const char *key, bool &value, std::string &error)
{
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    value = it->get<bool>();
    return true;
}

} // namespace

bool Fault::changesBody() const
{
    return dropAfterBytes >= 0 || stallAfterBytes >= 0 || bandwidthBps > 0 || corrupt;
}

bool Fault::fromJson(const nlohmann::ordered_json &object, Fault &fault, std::string &error)
{
    if (!object.is_object()) {
        error = "a fault must be a JSON object";
        return false;
    }
    Fault parsed;
    const auto route = object.find("route");
    if (route == object.end() || !route->is_string() || route->get<std::string>().empty()
        || route->get<std::string>().front() != '/') {
        error = "\"route\" must be a path prefix starting with /";
        return false;
    }
    parsed.route = route->get<std::string>();
    const auto service = object.find("service");
    if (service != object.end()) {
        const std::string name = service->is_string() ? service->get<std::string>() : std::string();
        if (name != "login" && name != "web" && name != "steam") {
            error = "\"service\" must be \"login\", \"web\" or \"steam\"";
            return false;
        }
        parsed.service = name;
    }
    int64_t status = 0;
    if (!readInteger(object, "count", parsed.count, error) || !readInteger(object, "latency_ms", parsed.latencyMs, error)
        || !readInteger(object, "status", status, error)
        || !readInteger(object, "drop_after_bytes", parsed.dropAfterBytes, error)
        || !readInteger(object, "stall_after_bytes", parsed.stallAfterBytes, error)
        || !readInteger(object, "stall_ms", parsed.stallMs, error)
        || !readInteger(object, "bandwidth_bps", parsed.bandwidthBps, error)
        || !readFlag(object, "ignore_range", parsed.ignoreRange, error)
        || !readFlag(object, "corrupt", parsed.corrupt, error))
        return false;
    if (parsed.count == 0 || parsed.count < -1) {
        error = "\"count\" must be -1 or a positive number";
        return false;
    }
    if (status != 0 && (status < 100 || status > 599)) {
        error = "\"status\" must be 0 or an HTTP status";
        return false;
    }
    parsed.status = static_cast<int>(status);
    if (parsed.latencyMs < 0 || parsed.stallMs < 0 || parsed.bandwidthBps < 0) {
        error = "\"latency_ms\", \"stall_ms\" and \"bandwidth_bps\" must not be negative";
        return false;
    }
    fault = parsed;
    return true;
}

nlohmann::ordered_json Fault::toJson() const
{
    nlohmann::ordered_json object = {
        {"route", route},
        {"count", count},
        {"latency_ms", latencyMs},
        {"status", status},
        {"drop_after_bytes", dropAfterBytes},
        {"stall_after_bytes", stallAfterBytes},
        {"stall_ms", stallMs},
        {"bandwidth_bps", bandwidthBps},
        {"ignore_range", ignoreRange},
        {"corrupt", corrupt},
    };
    if (!service.empty())
        object["service"] = service;
    return object;
}
