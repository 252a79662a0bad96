// The orv: scheme in the current user's registry: what the shell reads back and how it splits
// the command it runs. A scheme of the test's own is used and removed again, so the user's
// real registration is never touched.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "platform/UrlScheme.h"

#include <optional>
#include <shellapi.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct TestScheme {
    std::string name = "orv-test-" + std::to_string(GetCurrentProcessId());
    std::wstring key = L"Software\\Classes\\" + std::wstring(name.begin(), name.end());
    ~TestScheme() { RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str()); }
};

std::optional<std::wstring> readValue(const std::wstring &key, const wchar_t *name)
{
    wchar_t buffer[2048];
    DWORD size = sizeof(buffer);
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(buffer);
}

std::wstring wide(const std::string &text)
{
    std::wstring result(text.size(), L'\0');
    result.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), int(result.size())));
    return result;
}

// The arguments the system passes when the shell runs the command for an address.
std::vector<std::wstring> argumentsFor(std::wstring command, const std::wstring &address)
{
    command.replace(command.find(L"%1"), 2, address);
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(command.c_str(), &count);
    std::vector<std::wstring> result(arguments, arguments + count);
    LocalFree(arguments);
    return result;
}

}

TEST_CASE("the scheme's keys and its quoted command read back")
{
    const std::vector<std::string> paths = {
        "C:\\Program Files (x86)\\Orv Games\\launcher.exe",
        "D:\\Игры\\Orv\\launcher.exe",
        "C:\\Orv\\launcher.exe",
    };
    for (const std::string &path : paths) {
        CAPTURE(path);
        TestScheme scheme;
        REQUIRE(platform::registerUrlScheme({scheme.name, "URL:ORV Protocol", path}));
        CHECK(readValue(scheme.key, nullptr) == L"URL:ORV Protocol");
        CHECK(readValue(scheme.key, L"URL Protocol") == L"");
        const std::optional<std::wstring> command = readValue(scheme.key + L"\\shell\\open\\command", nullptr);
        REQUIRE(command);
        CHECK(*command == L"\"" + wide(path) + L"\" -- \"%1\"");

        const std::wstring address = L"orv://login?token=a b&lang=ru";
        CHECK(argumentsFor(*command, address) == std::vector<std::wstring> {wide(path), L"--", address});
    }
}

TEST_CASE("registering again replaces the command")
{
    TestScheme scheme;
    REQUIRE(platform::registerUrlScheme({scheme.name, "URL:ORV Protocol", "C:\\Old\\launcher.exe"}));
    REQUIRE(platform::registerUrlScheme({scheme.name, "URL:ORV Protocol", "C:\\New\\launcher.exe"}));
    CHECK(readValue(scheme.key + L"\\shell\\open\\command", nullptr) == L"\"C:\\New\\launcher.exe\" -- \"%1\"");
}

TEST_CASE("a path that cannot be quoted safely is not registered")
{
    // A quote would end the quoting, a % would be replaced by the shell, a line break splits it.
    const std::vector<std::string> paths = {"", "C:\\Orv\"\\launcher.exe", "C:\\100%1\\launcher.exe",
                                            "C:\\Orv\n\\launcher.exe"};
    for (const std::string &path : paths) {
        CAPTURE(path);
        TestScheme scheme;
        CHECK_FALSE(platform::registerUrlScheme({scheme.name, "URL:ORV Protocol", path}));
        CHECK_FALSE(readValue(scheme.key + L"\\shell\\open\\command", nullptr));
    }
}

TEST_CASE("the location names the scheme's key")
{
    CHECK(platform::urlSchemeRegistrationLocation("orv") == "HKEY_CURRENT_USER\\Software\\Classes\\orv");
}
