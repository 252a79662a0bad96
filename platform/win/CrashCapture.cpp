#include "platform/CrashCapture.h"

#include "UuidText.h"

#include "WideText.h"

#include <windows.h>
#include <bcrypt.h>
#include <dbghelp.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <cwchar>

// The process's last chance at an exception (an unhandled-exception filter) hands the crash to
// a thread made at installation, which writes the minidump with dbghelp and runs the callback:
// the crashed thread may have no stack left (a stack overflow) and waits meanwhile. abort()
// (also the end of an uncaught C++ exception) and the runtime's fatal checks are turned into
// an exception of their own so that they take the same way.
namespace platform {

namespace {

// A helper that takes longer than this is stuck; the crash then goes on without it.
constexpr DWORD kHelperTimeLimitMilliseconds = 20000;
// The code abort() ends with on Windows.
constexpr DWORD kAbortExceptionCode = 0x40000015;  // STATUS_FATAL_APP_EXIT
constexpr size_t kPathCapacity = 4096;
constexpr size_t kCommandLineCapacity = 32768;  // the most CreateProcessW accepts

// Everything the crash path needs, prepared at installation: the crash path allocates nothing.
struct CaptureState {
    char directory[kPathCapacity] = {};
    wchar_t dumpPath[kPathCapacity + 48] = {};
    size_t dumpNameAt = 0;  // where "<identifier>.dmp" goes in dumpPath
    HANDLE directoryHandle = INVALID_HANDLE_VALUE;
    CrashCapture::Callback callback = nullptr;
    void *context = nullptr;
    HANDLE crashEvent = nullptr;
    HANDLE doneEvent = nullptr;
    EXCEPTION_POINTERS *exception = nullptr;
    DWORD crashedThreadId = 0;
    char identifier[40] = {};
    bool written = false;
    wchar_t program[kPathCapacity] = {};
    wchar_t commandLine[kCommandLineCapacity] = {};
};

CaptureState g_state;
std::atomic<bool> g_installed{false};
std::atomic<DWORD> g_handlingThread{0};

// A random (version 4) UUID in its usual lower-case text form.
void newIdentifier(char (&out)[40])
{
    unsigned char bytes[16] = {};
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes, sizeof(bytes), BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
        LARGE_INTEGER now {};
        QueryPerformanceCounter(&now);
        uint64_t seed = uint64_t(now.QuadPart) ^ (uint64_t(GetCurrentProcessId()) << 32);
        for (unsigned char &byte : bytes) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<unsigned char>(seed >> 56);
        }
    }
    formatRandomUuid(bytes, out);
}

bool writeDump()
{
    size_t at = g_state.dumpNameAt;
    for (const char *p = g_state.identifier; *p; ++p)
        g_state.dumpPath[at++] = wchar_t(*p);
    for (const wchar_t *p = L".dmp"; *p; ++p)
        g_state.dumpPath[at++] = *p;
    g_state.dumpPath[at] = L'\0';
    // A new name of our own: an existing file or link there is never written through.
    HANDLE file = CreateFileW(g_state.dumpPath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    MINIDUMP_EXCEPTION_INFORMATION exception {};
    exception.ThreadId = g_state.crashedThreadId;
    exception.ExceptionPointers = g_state.exception;
    exception.ClientPointers = FALSE;
    const auto type = static_cast<MINIDUMP_TYPE>(MiniDumpNormal | MiniDumpWithThreadInfo | MiniDumpWithUnloadedModules);
    bool written = MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, type, &exception, nullptr, nullptr)
                   != FALSE;
    written = FlushFileBuffers(file) && written;
    CloseHandle(file);
    if (!written)
        DeleteFileW(g_state.dumpPath);
    return written;
}

void handleCrash()
{
    newIdentifier(g_state.identifier);
    g_state.written = writeDump();
    if (g_state.callback)
        g_state.callback(g_state.directory, g_state.identifier, g_state.context, g_state.written);
}

DWORD WINAPI crashHelperMain(void *)
{
    WaitForSingleObject(g_state.crashEvent, INFINITE);
    handleCrash();
    SetEvent(g_state.doneEvent);
    return 0;
}

LONG WINAPI onUnhandledException(EXCEPTION_POINTERS *exception)
{
    const DWORD self = GetCurrentThreadId();
    DWORD expected = 0;
    if (!g_handlingThread.compare_exchange_strong(expected, self)) {
        // Another thread is writing the dump; this one waits until the process ends.
        if (expected != self)
            Sleep(INFINITE);
        return EXCEPTION_EXECUTE_HANDLER;  // a fault inside our own handling: end at once
    }
    g_state.exception = exception;
    g_state.crashedThreadId = self;
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
        SetEvent(g_state.crashEvent);
        WaitForSingleObject(g_state.doneEvent, kHelperTimeLimitMilliseconds);
    } else {
        handleCrash();
    }
    // The process ends now with the exception's code. The filter that was there before (the C
    // runtime's) would only pass the crash on to the system's error reporting or a debugger,
    // whose window would stand beside our reporter's.
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

void raiseAbort()
{
    RaiseException(kAbortExceptionCode, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

void onAbortSignal(int)
{
    raiseAbort();
}

void onPureCall()
{
    raiseAbort();
}

void onInvalidParameter(const wchar_t *, const wchar_t *, const wchar_t *, unsigned, uintptr_t)
{
    raiseAbort();
}

// Appends text to the command line with the quoting CommandLineToArgvW undoes; false when it
// does not fit.
bool appendArgument(wchar_t *line, size_t capacity, size_t &length, const wchar_t *argument)
{
    auto put = [&](wchar_t c) {
        if (length + 1 >= capacity)
            return false;
        line[length++] = c;
        line[length] = L'\0';
        return true;
    };
    if (length > 0 && !put(L' '))
        return false;
    if (!put(L'"'))
        return false;
    size_t backslashes = 0;
    for (const wchar_t *p = argument; *p; ++p) {
        if (*p == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        const size_t count = *p == L'"' ? backslashes * 2 + 1 : backslashes;
        for (size_t i = 0; i < count; ++i) {
            if (!put(L'\\'))
                return false;
        }
        backslashes = 0;
        if (!put(*p))
            return false;
    }
    // Backslashes before the closing quote are doubled.
    for (size_t i = 0; i < backslashes * 2; ++i) {
        if (!put(L'\\'))
            return false;
    }
    return put(L'"');
}

// UTF-8 into a fixed wide buffer, without allocating; false when it does not fit.
bool widenInto(const char *text, wchar_t *out, size_t capacity)
{
    if (text[0] == '\0') {
        out[0] = L'\0';
        return true;
    }
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, out, int(capacity));
    return length > 0;
}

}

CrashCapture::CrashCapture(const std::string &directory, Callback callback, void *context)
{
    bool alreadyInstalled = false;
    if (!g_installed.compare_exchange_strong(alreadyInstalled, true)) {
        m_errorText = "the crash capture is already installed";
        return;
    }
    auto fail = [this](const std::string &why) {
        m_errorText = why;
        g_installed = false;
    };
    std::wstring wideDirectory = win::toWide(directory);
    if (directory.empty() || directory.size() >= sizeof(g_state.directory) || wideDirectory.size() >= kPathCapacity) {
        fail("the dump folder's path is empty or too long");
        return;
    }
    for (wchar_t &c : wideDirectory) {
        if (c == L'/')
            c = L'\\';
    }
    // Held open without delete sharing, the folder cannot be renamed or replaced by a link
    // while the program runs.
    g_state.directoryHandle = CreateFileW(wideDirectory.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    FILE_ATTRIBUTE_TAG_INFO info {};
    if (g_state.directoryHandle == INVALID_HANDLE_VALUE
        || !GetFileInformationByHandleEx(g_state.directoryHandle, FileAttributeTagInfo, &info, sizeof(info))
        || !(info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        fail("the dump folder cannot be opened: " + win::errorText(GetLastError()));
        return;
    }
    std::memcpy(g_state.directory, directory.c_str(), directory.size() + 1);
    std::wmemcpy(g_state.dumpPath, wideDirectory.c_str(), wideDirectory.size());
    g_state.dumpNameAt = wideDirectory.size();
    if (wideDirectory.back() != L'\\')
        g_state.dumpPath[g_state.dumpNameAt++] = L'\\';
    g_state.callback = callback;
    g_state.context = context;

    g_state.crashEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_state.doneEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE helper = g_state.crashEvent && g_state.doneEvent
                        ? CreateThread(nullptr, 256 * 1024, crashHelperMain, nullptr, 0, nullptr)
                        : nullptr;
    if (!helper) {
        fail("the crash capture's thread cannot be started: " + win::errorText(GetLastError()));
        return;
    }
    CloseHandle(helper);

    SetUnhandledExceptionFilter(onUnhandledException);
    std::signal(SIGABRT, onAbortSignal);
    _set_purecall_handler(onPureCall);
    _set_invalid_parameter_handler(onInvalidParameter);
    m_installed = true;
}

CrashCapture::~CrashCapture() = default;

void CrashCapture::startDetached(const char *program, const char *const arguments[])
{
    if (!widenInto(program, g_state.program, kPathCapacity))
        return;
    size_t length = 0;
    g_state.commandLine[0] = L'\0';
    wchar_t argument[kPathCapacity];
    for (const char *const *p = arguments; *p; ++p) {
        if (!widenInto(*p, argument, kPathCapacity)
            || !appendArgument(g_state.commandLine, kCommandLineCapacity, length, argument))
            return;
    }
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    // No handles passed on, no console shared, a process group of its own: it outlives us.
    if (CreateProcessW(g_state.program, g_state.commandLine, nullptr, nullptr, FALSE,
                       DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

void CrashCapture::writeDiagnostic(const char *text)
{
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE)
        return;
    DWORD length = 0;
    while (text[length])
        ++length;
    DWORD written = 0;
    WriteFile(error, text, length, &written, nullptr);
}

}
