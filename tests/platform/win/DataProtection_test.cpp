// The token sealed for the current user with the system's data protection: it opens again,
// shows nothing of the token, and a changed text never opens to anything but the original.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "platform/DataProtection.h"

#include <string>
#include <vector>

TEST_CASE("a sealed token opens again and shows nothing of the token")
{
    const std::vector<std::string> tokens = {"", "eyJhbGciOiJIUzI1NiJ9.session-token.signature",
                                             std::string(3000, 't'), "токен-\xF0\x9F\x94\x91"};
    for (const std::string &token : tokens) {
        CAPTURE(token.size());
        const std::optional<std::string> sealed = platform::protectForUser(token);
        REQUIRE(sealed);
        CHECK(sealed->rfind(platform::protectedPrefix(), 0) == 0);
        if (token.size() > 4)
            CHECK(sealed->find(token) == std::string::npos);
        CHECK(platform::unprotectForUser(*sealed) == token);
    }
}

TEST_CASE("a changed text is refused, never opened to another token")
{
    const std::string token = "secret-session-token-0123456789";
    const std::string sealed = *platform::protectForUser(token);
    const size_t start = platform::protectedPrefix().size();
    int refusedCount = 0;
    for (size_t i = start; i < sealed.size() && sealed[i] != '='; ++i) {
        std::string changed = sealed;
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        const std::optional<std::string> opened = platform::unprotectForUser(changed);
        CAPTURE(i);
        if (opened)
            CHECK(*opened == token);  // a header field the system does not rely on
        else
            ++refusedCount;
    }
    // The encrypted part and its integrity check make up the end of the text.
    const std::string changedTail = sealed.substr(0, sealed.size() - 8) + "AAAAAAAA";
    CHECK_FALSE(platform::unprotectForUser(changedTail));
    CHECK(refusedCount > 0);
}

TEST_CASE("texts that are not sealed tokens are refused with a reason that holds no token")
{
    const std::string sealed = *platform::protectForUser("secret-session-token");
    const std::vector<std::string> texts = {
        "secret-session-token",                                // plain, no prefix
        platform::protectedPrefix(),                            // nothing sealed
        platform::protectedPrefix() + "not base64!",            // foreign characters
        sealed.substr(0, sealed.size() / 2),                    // cut short
        platform::protectedPrefix() + "AAAAAAAAAAAAAAAAAAAA",  // well-formed but no blob
    };
    for (const std::string &text : texts) {
        CAPTURE(text);
        CHECK_FALSE(platform::unprotectForUser(text));
        const std::string reason = platform::lastDataProtectionError();
        CHECK_FALSE(reason.empty());
        CHECK(reason.find("secret-session-token") == std::string::npos);
    }
}
