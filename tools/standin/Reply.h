#pragma once

#include "BodySource.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

// What a route answers, before the server applies any injected fault to it.
struct Reply
{
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
    BodySource body;

    static Reply json(int status, const nlohmann::ordered_json &document);
    static Reply text(int status, std::string text, std::string contentType = "text/plain; charset=utf-8");
    // The failure body every service uses: {"error": {"message": ...}}.
    static Reply error(int status, const std::string &message);
    // The login service's failure body, read by the launcher through "description".
    static Reply loginError(int status, const std::string &description);
    static Reply redirect(const std::string &location);
};
