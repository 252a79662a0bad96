/*
 * Builds the answers routes return: every helper ends in text(), which sets the status, the
 * content type and an in-memory body. JSON, error and login-failure replies differ only in their
 * status and the document they serialize.
 */
#include "Reply.h"

#include <nlohmann/json.hpp>

Reply Reply::json(int status, const nlohmann::ordered_json &document)
{
    return text(status, document.dump(), "application/json");
}

Reply Reply::text(int status, std::string text, std::string contentType)
{
    Reply reply;
    reply.status = status;
    reply.contentType = std::move(contentType);
    reply.body = BodySource::fromText(std::move(text));
    return reply;
}

Reply Reply::error(int status, const std::string &message)
{
    return json(status, {{"error", {{"message", message}}}});
}

Reply Reply::loginError(int status, const std::string &description)
{
    return json(status, {{"error", {{"description", description}, {"message", description}}}});
}

Reply Reply::redirect(const std::string &location)
{
    // The redirect still carries a short plain-text body next to its Location header.
    Reply reply = text(302, "Redirecting.\n");
    reply.headers.emplace_back("Location", location);
    return reply;
}
