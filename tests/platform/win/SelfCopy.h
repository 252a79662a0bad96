#pragma once
// Tests that need a second process start this same program again, with one variable set in
// its environment that tells its main() which part to play.

#include <string>
#include <windows.h>

namespace orvtest {

inline std::wstring selfPath()
{
    wchar_t self[MAX_PATH * 2];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
    return std::wstring(self, length);
}

// Starts program (this one when empty) with `variable` = value in its environment; false when
// it could not be started. The caller closes both handles.
inline bool startWithVariable(const char *variable, const std::string &value, PROCESS_INFORMATION &process,
                              const std::wstring &program = std::wstring())
{
    const std::wstring path = program.empty() ? selfPath() : program;
    std::wstring commandLine = L"\"" + path + L"\"";
    SetEnvironmentVariableA(variable, value.c_str());
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    process = PROCESS_INFORMATION {};
    const BOOL started = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                        &startup, &process);
    SetEnvironmentVariableA(variable, nullptr);
    return started != FALSE;
}

// Waits for a process started above and gives its exit code (~0u when it did not end in time).
inline DWORD waitForExit(PROCESS_INFORMATION &process, DWORD milliseconds = 60000)
{
    DWORD code = ~0u;
    if (WaitForSingleObject(process.hProcess, milliseconds) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

}
