// Crashes a copy of this program in the ways the launcher must survive: each run must end with
// the crash's own code, leave exactly one minidump named by a fresh identifier, and start the
// crash reporter (here this program again, recording its arguments) with the dump's path.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "SelfCopy.h"
#include "Wine.h"

#include "platform/CrashCapture.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

const char *const crashKindVariable = "ORV_TEST_CRASH_KIND";
const char *const dumpFolderVariable = "ORV_TEST_DUMP_FOLDER";

// The victim's reporter command, prepared before the crash as the launcher prepares its own.
char g_reporter[4096];
char g_dumpPath[4096 + 64];

bool startReporter(const char *directory, const char *identifier, void *, bool written)
{
    std::snprintf(g_dumpPath, sizeof(g_dumpPath), "%s/%s", directory, identifier);
    platform::CrashCapture::writeDiagnostic(written ? "dump written\n" : "no dump\n");
    const char *const arguments[] = {g_reporter, "--language", "de", "--dump", g_dumpPath, nullptr};
    platform::CrashCapture::startDetached(g_reporter, arguments);
    return written;
}

// Endless on purpose, through a pointer the compiler cannot see through.
int (*volatile g_recurse)(int);

int recurse(int depth)
{
    volatile char buffer[4096];
    buffer[0] = char(depth);
    return g_recurse(depth + 1) + buffer[0];
}

[[noreturn]] void throwUncaught()
{
    throw std::runtime_error("not caught");
}

int runVictim(const std::string &kind, const std::string &dumpFolder)
{
    GetModuleFileNameA(nullptr, g_reporter, sizeof(g_reporter));
    static platform::CrashCapture capture(dumpFolder, startReporter, nullptr);
    if (!capture.isInstalled())
        return 50;
    if (kind == "null-write")
        *static_cast<volatile int *>(nullptr) = 1;
    else if (kind == "stack-overflow")
        return (g_recurse = recurse)(0);
    else if (kind == "abort")
        std::abort();
    else if (kind == "uncaught-exception")
        throwUncaught();
    else if (kind == "worker-thread")
        std::thread([] { *static_cast<volatile int *>(nullptr) = 2; }).join();
    return 51;
}

// The recording reporter: its arguments, one a line, beside the dump it was given.
int runReporter(int argc, char **argv)
{
    std::string dump;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--dump") == 0)
            dump = argv[i + 1];
    }
    std::ofstream record(dump + ".arguments", std::ios::binary);
    for (int i = 1; i < argc; ++i)
        record << argv[i] << '\n';
    return 0;
}

std::string workFolder()
{
    char folder[MAX_PATH * 2];
    const DWORD length = GetCurrentDirectoryA(sizeof(folder), folder);
    std::string path(folder, length);
    for (char &c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

std::vector<std::string> filesIn(const std::string &folder, const std::string &pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry {};
    HANDLE search = FindFirstFileA((folder + "/" + pattern).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        names.emplace_back(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

// Earlier runs may have left files (process numbers repeat under Wine).
void emptyFolder(const std::string &folder)
{
    for (const std::string &name : filesIn(folder, "*.*")) {
        if (name != "." && name != "..")
            DeleteFileA((folder + "/" + name).c_str());
    }
}

std::string readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}

TEST_CASE("every kind of crash leaves one minidump and starts the reporter with its path")
{
    // Wine takes many seconds for each dump, so there only one crash of each way through the
    // capture runs: an uncaught exception ends in abort(), and after a stack overflow Wine keeps
    // the process hanging until the dump thread's time limit (a lock of the overflowed thread).
    struct Crash {
        const char *kind;
        DWORD exitCode;
        bool underWine;
        std::string dumps;
        PROCESS_INFORMATION process;
    };
    Crash crashes[] = {
        {"null-write", EXCEPTION_ACCESS_VIOLATION, true, {}, {}},
        {"stack-overflow", EXCEPTION_STACK_OVERFLOW, false, {}, {}},
        {"abort", 0x40000015, true, {}, {}},
        {"uncaught-exception", 0x40000015, false, {}, {}},
        {"worker-thread", EXCEPTION_ACCESS_VIOLATION, true, {}, {}},
    };
    static const std::regex identifier("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (Crash &crash : crashes) {
        const std::string kind = crash.kind;
        CAPTURE(kind);
        if (!crash.underWine && orvtest::underWine())
            continue;
        crash.dumps = workFolder() + "/crashes-" + std::to_string(GetCurrentProcessId()) + "-" + crash.kind;
        CreateDirectoryA(crash.dumps.c_str(), nullptr);
        emptyFolder(crash.dumps);
        SetEnvironmentVariableA(dumpFolderVariable, crash.dumps.c_str());
        REQUIRE(orvtest::startWithVariable(crashKindVariable, crash.kind, crash.process));
        SetEnvironmentVariableA(dumpFolderVariable, nullptr);
        CHECK(orvtest::waitForExit(crash.process, 90000) == crash.exitCode);

        const std::vector<std::string> written = filesIn(crash.dumps, "*.dmp");
        REQUIRE(written.size() == 1);
        const std::string id = written.front().substr(0, written.front().size() - 4);
        CHECK(std::regex_match(id, identifier));
        CHECK(readFile(crash.dumps + "/" + written.front()).rfind("MDMP", 0) == 0);

        const std::string record = crash.dumps + "/" + id + ".arguments";
        for (int wait = 0; wait < 300 && filesIn(crash.dumps, "*.arguments").empty(); ++wait)
            Sleep(100);
        Sleep(200);  // the reporter may still be writing
        CHECK(readFile(record) == "--language\nde\n--dump\n" + crash.dumps + "/" + id + "\n");

        emptyFolder(crash.dumps);
        RemoveDirectoryA(crash.dumps.c_str());
    }
}

TEST_CASE("a dump folder that cannot be used leaves the capture uninstalled with a reason")
{
    platform::CrashCapture missing(workFolder() + "/no-such-folder", startReporter, nullptr);
    CHECK_FALSE(missing.isInstalled());
    CHECK_FALSE(missing.errorText().empty());
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--language") == 0)
        return runReporter(argc, argv);
    if (const char *kind = std::getenv(crashKindVariable))
        return runVictim(kind, std::getenv(dumpFolderVariable) ? std::getenv(dumpFolderVariable) : "");
    return doctest::Context(argc, argv).run();
}
