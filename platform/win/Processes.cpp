/*
 * Lists running processes from a Toolhelp snapshot, adding each one's full image path where it can
 * be queried, and ends a process by id. Failures stay soft: a process that cannot be opened keeps
 * an empty path, and terminateProcess returns a Windows error code, 0 on success.
 */
#include "platform/Processes.h"
#include "WideText.h"

#include <windows.h>
#include <tlhelp32.h>
#include <cwchar>

namespace platform {

namespace {

std::string executablePathOf(DWORD pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return {};
    wchar_t buffer[MAX_PATH * 4];
    // Size goes in as the buffer's capacity in characters and comes back as the characters
    // written, without the terminator; a longer path fails and leaves the path empty.
    DWORD size = sizeof(buffer) / sizeof(buffer[0]);
    std::string path;
    if (QueryFullProcessImageNameW(process, 0, buffer, &size))
        path = win::toUtf8(buffer, size);
    CloseHandle(process);
    // Backslashes become forward slashes, so C:\Games\a.exe is reported as C:/Games/a.exe.
    for (char &c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

}

std::vector<ProcessEntry> runningProcesses()
{
    std::vector<ProcessEntry> processes;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return processes;
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        ProcessEntry process;
        process.pid = entry.th32ProcessID;
        process.executableName = win::toUtf8(entry.szExeFile, wcslen(entry.szExeFile));
        process.executablePath = executablePathOf(entry.th32ProcessID);
        processes.push_back(std::move(process));
    }
    CloseHandle(snapshot);
    return processes;
}

int terminateProcess(long long pid, int exitCode)
{
    // The id is narrowed to a DWORD; when the process cannot be opened, for example for lack of
    // access, that error code is returned.
    HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return static_cast<int>(GetLastError());
    int error = 0;
    if (!TerminateProcess(process, static_cast<UINT>(exitCode)))
        error = static_cast<int>(GetLastError());
    CloseHandle(process);
    return error;
}

}
