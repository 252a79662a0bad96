/*
 * Converts a fault between the JSON form used by the control endpoint and the struct. fromJson
 * checks every member and copies into the caller's fault only at the end, so a rejected object
 * leaves that fault unchanged. toJson writes every member back and adds service only when one is
 * set.
 */
#include "Fault.h"

#include "JsonFields.h"

bool Fault::fromJson(const nlohmann::ordered_json &object, Fault &fault, std::string &error)
{
    if (!object.is_object()) {
        error = "a fault must be a JSON object";
        return false;
    }
    // Members are parsed into a local, so any early return leaves the caller's fault untouched.
    Fault parsed;
    const auto route = object.find("route");
    // The route must be non-empty and start with "/" because take matches it as a prefix of the
    // request path; the empty route is what the inactive Fault carries.
    if (route == object.end() || !route->is_string() || route->get<std::string>().empty()
        || route->get<std::string>().front() != '/') {
        error = "\"route\" must be a path prefix starting with /";
        return false;
    }
    parsed.route = route->get<std::string>();
    const auto service = object.find("service");
    if (service != object.end()) {
        // A non-string service turns into an empty name, which fails the check below along with
        // any unknown name.
        const std::string name = service->is_string() ? service->get<std::string>() : std::string();
        if (name != "login" && name != "web" && name != "steam") {
            error = "\"service\" must be \"login\", \"web\" or \"steam\"";
            return false;
        }
        parsed.service = name;
    }
    // The status is read into 64 bits so the range check below sees the full value before it is
    // narrowed to int.
    int64_t status = 0;
    // A missing member keeps its default; reading stops at the first member of the wrong type, and
    // error names that member.
    if (!JsonFields::read(object, "count", parsed.count, error) || !JsonFields::read(object, "latency_ms", parsed.latencyMs, error)
        || !JsonFields::read(object, "status", status, error)
        || !JsonFields::read(object, "drop_after_bytes", parsed.dropAfterBytes, error)
        || !JsonFields::read(object, "stall_after_bytes", parsed.stallAfterBytes, error)
        || !JsonFields::read(object, "stall_ms", parsed.stallMs, error)
        || !JsonFields::read(object, "bandwidth_bps", parsed.bandwidthBps, error)
        || !JsonFields::read(object, "ignore_range", parsed.ignoreRange, error)
        || !JsonFields::read(object, "corrupt", parsed.corrupt, error))
        return false;
    // -1 means until cleared, and 3 means the next three matching requests; 0 and anything below
    // -1 are refused.
    if (parsed.count == 0 || parsed.count < -1) {
        error = "\"count\" must be -1 or a positive number";
        return false;
    }
    // 0 means no status override; any other value must be in the HTTP range 100 to 599.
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
    // Leaving service out when it is empty keeps its "every service" meaning if this JSON is
    // posted back.
    if (!service.empty())
        object["service"] = service;
    return object;
}
