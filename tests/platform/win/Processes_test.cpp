// Ending earlier launchers after a self-update: copies of this program named launcher.exe run
// from the launcher's folder and from another one; the one from the launcher's folder is
// ended with exit code 1, the other one is spared.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "platform/Processes.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <string>
#include <windows.h>

namespace {

// Copies of this test program play the sleeper when main finds the variable set, so the test can
// run real launcher.exe processes without a separate program. The test starts two such copies and
// walks the platform's process list. It picks out entries named launcher.exe whose lowercased,
// forward-slash folder equals the launcher's folder, and ends those through terminateProcess. It
// then checks exit codes through the handles it kept, ends the other copy and deletes the copied
// files, which Windows allows only once the copies have ended.
const char *const sleeperVariable = "ORV_TEST_SLEEPER";

std::wstring workingFolder()
{
    wchar_t folder[MAX_PATH * 2];
    // GetCurrentDirectoryW returns the count of characters written, without the terminator, when
    // the buffer is large enough; that count sizes the string.
    const DWORD length = GetCurrentDirectoryW(MAX_PATH * 2, folder);
    return std::wstring(folder, length);
}

std::wstring lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
    return text;
}

std::string utf8(const std::wstring &text)
{
    // Four bytes per UTF-16 unit is always enough for the UTF-8 result; the string is then cut to
    // the byte count WideCharToMultiByte returns.
    std::string result(text.size() * 4, '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), int(result.size()), nullptr, nullptr));
    return result;
}

// A copy of this program as folder\launcher.exe, started to wait until it is ended.
PROCESS_INFORMATION startLauncherCopy(const std::wstring &folder)
{
    wchar_t self[MAX_PATH * 2];
    GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring copy = folder + L"\\launcher.exe";
    REQUIRE(CopyFileW(self, copy.c_str(), FALSE));
    std::wstring commandLine = L"\"" + copy + L"\"";
    // The variable is set here only around CreateProcessW, so the child inherits it through the
    // null environment argument; clearing it afterwards keeps this process and later children from
    // sleeping.
    SetEnvironmentVariableA(sleeperVariable, "1");
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    // The copy is passed as the application name and also as a quoted command line, so a space in
    // a folder such as "Orv Launcher" does not split the path.
    const BOOL started = CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableA(sleeperVariable, nullptr);
    REQUIRE(started);
    return process;
}

}

TEST_CASE("a launcher started from the launcher's folder is ended with code 1, one elsewhere is spared")
{
    const std::wstring work = workingFolder() + L"\\processes-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(work.c_str(), nullptr);
    const std::wstring launcherFolder = work + L"\\Orv Launcher";
    PROCESS_INFORMATION inLauncherFolder = startLauncherCopy(launcherFolder);
    PROCESS_INFORMATION elsewhere = startLauncherCopy(work + L"\\Other Program");

    // What the post-update step does: same name in any letter case, same folder, not itself.
    std::string wantedFolder = utf8(lower(launcherFolder));
    std::replace(wantedFolder.begin(), wantedFolder.end(), '\\', '/');
    int seen = 0;
    for (const platform::ProcessEntry &process : platform::runningProcesses()) {
        if (lower(std::wstring(process.executableName.begin(), process.executableName.end())) != L"launcher.exe")
            continue;
        if (process.pid == inLauncherFolder.dwProcessId || process.pid == elsewhere.dwProcessId) {
            ++seen;
            // Only the two copies started here are checked for separators, since other processes'
            // paths are outside this test's control.
            CHECK(process.executablePath.find('\\') == std::string::npos);
        }
        std::string path = process.executablePath;
        std::transform(path.begin(), path.end(), path.begin(), [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
        // rfind of '/' drops the file name: ".../orv launcher/launcher.exe" gives ".../orv
        // launcher". A path with no '/' gives npos, and substr then keeps the whole path, which
        // never matches.
        const std::string folder = path.substr(0, path.rfind('/'));
        if (process.pid == GetCurrentProcessId() || folder != wantedFolder)
            continue;
        CHECK(platform::terminateProcess(process.pid, 1) == 0);
    }
    CHECK(seen == 2);

    // Ending may not be immediate, so the test waits up to 30 seconds before reading the exit
    // code.
    REQUIRE(WaitForSingleObject(inLauncherFolder.hProcess, 30000) == WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(inLauncherFolder.hProcess, &code);
    CHECK(code == 1);
    // A zero timeout only polls: WAIT_TIMEOUT means the copy in the other folder is still running.
    CHECK(WaitForSingleObject(elsewhere.hProcess, 0) == WAIT_TIMEOUT);

    TerminateProcess(elsewhere.hProcess, 0);
    WaitForSingleObject(elsewhere.hProcess, 30000);
    for (PROCESS_INFORMATION *process : {&inLauncherFolder, &elsewhere}) {
        CloseHandle(process->hThread);
        CloseHandle(process->hProcess);
    }
    for (const std::wstring &folder : {launcherFolder, work + L"\\Other Program"}) {
        DeleteFileW((folder + L"\\launcher.exe").c_str());
        RemoveDirectoryW(folder.c_str());
    }
    RemoveDirectoryW(work.c_str());
}

TEST_CASE("the process list holds this program, and ending a process that does not exist reports an error")
{
    bool foundSelf = false;
    for (const platform::ProcessEntry &process : platform::runningProcesses())
        foundSelf = foundSelf || process.pid == GetCurrentProcessId();
    CHECK(foundSelf);
    // The pid is expected to belong to no process; any nonzero result counts as the reported
    // error.
    CHECK(platform::terminateProcess(0x7ffffff0, 1) != 0);
}

int main(int argc, char **argv)
{
    // A copy started with the variable set only sleeps for two minutes, long enough to be found
    // and ended.
    if (std::getenv(sleeperVariable)) {
        Sleep(120000);
        return 0;
    }
    return doctest::Context(argc, argv).run();
}
