// The single-instance guard across processes: this program starts itself again as the
// second process, which tries the same guard and answers through its exit code.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "platform/SingleInstance.h"

#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

const char *const childGuardVariable = "ORV_TEST_GUARD_NAME";
constexpr DWORD acquired = 10;
constexpr DWORD refused = 11;
constexpr DWORD failed = 12;

int runSecondProcess(const std::string &name)
{
    const platform::SingleInstanceResult result = platform::acquireSingleInstance(name);
    if (result.alreadyRunning)
        return refused;
    if (!result.handle)
        return failed;
    return acquired;  // ends holding the guard: the system must drop it
}

std::string uniqueName(const std::string &path)
{
    return "Orv Client instance - " + path + " " + std::to_string(GetCurrentProcessId());
}

// Starts this program as a second process that tries the guard of the name; returns its exit code.
DWORD secondProcessTries(const std::string &name)
{
    wchar_t self[MAX_PATH * 2];
    GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\"";
    SetEnvironmentVariableA(childGuardVariable, name.c_str());
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    const BOOL started = CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableA(childGuardVariable, nullptr);
    REQUIRE(started);
    REQUIRE(WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

}

TEST_CASE("a second process of the same path is refused until the first releases the guard")
{
    const std::string name = uniqueName("C: Games Orv launcher.exe");
    const platform::SingleInstanceResult first = platform::acquireSingleInstance(name);
    REQUIRE(first.handle != nullptr);
    CHECK_FALSE(first.alreadyRunning);
    CHECK(first.errorCode == 0);

    CHECK(secondProcessTries(name) == refused);
    // A copy installed in another folder runs beside it.
    CHECK(secondProcessTries(uniqueName("D: Other Orv launcher.exe")) == acquired);

    CHECK(platform::releaseSingleInstance(first.handle) == 0);
    CHECK(secondProcessTries(name) == acquired);
}

TEST_CASE("a process that ends while holding the guard does not block the next start")
{
    const std::string name = uniqueName("C: Games Orv crashed launcher.exe");
    CHECK(secondProcessTries(name) == acquired);  // the second process exits without releasing
    const platform::SingleInstanceResult again = platform::acquireSingleInstance(name);
    CHECK(again.handle != nullptr);
    CHECK_FALSE(again.alreadyRunning);
    platform::releaseSingleInstance(again.handle);
}

TEST_CASE("a path longer than the system's limit for object names is still guarded")
{
    const std::string name = uniqueName("C: " + std::string(400, 'x') + " launcher.exe");
    const platform::SingleInstanceResult first = platform::acquireSingleInstance(name);
    REQUIRE(first.handle != nullptr);
    CHECK(secondProcessTries(name) == refused);
    CHECK(secondProcessTries(name + " other") == acquired);
    platform::releaseSingleInstance(first.handle);
}

TEST_CASE("releasing nothing reports an error")
{
    CHECK(platform::releaseSingleInstance(nullptr) != 0);
}

int main(int argc, char **argv)
{
    if (const char *name = std::getenv(childGuardVariable))
        return runSecondProcess(name);
    return doctest::Context(argc, argv).run();
}
