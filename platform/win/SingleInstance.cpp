#include "platform/SingleInstance.h"
#include "WideText.h"

#include <windows.h>
#include <bcrypt.h>

namespace platform {
namespace {

// Hex digest of a name; empty when the system's hash cannot be had.
std::wstring digestText(const std::string &name)
{
    unsigned char digest[32] = {};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        return {};
    BCRYPT_HASH_HANDLE hash = nullptr;
    const bool hashed = BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0))
        && BCRYPT_SUCCESS(BCryptHashData(hash, reinterpret_cast<unsigned char *>(const_cast<char *>(name.data())),
                                         static_cast<ULONG>(name.size()), 0))
        && BCRYPT_SUCCESS(BCryptFinishHash(hash, digest, sizeof(digest), 0));
    if (hash)
        BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!hashed)
        return {};
    static const wchar_t hex[] = L"0123456789abcdef";
    std::wstring text;
    for (unsigned char byte : digest) {
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
}

// Object names are limited to MAX_PATH characters; a longer name is replaced by its digest
// so that a launcher installed deep in the folder tree is still guarded.
std::wstring mutexName(const std::string &name)
{
    const std::wstring wide = win::toWide(name);
    if (wide.size() < MAX_PATH - 1)
        return wide;
    const std::wstring digest = digestText(name);
    return digest.empty() ? wide : L"Orv instance " + digest;
}

// The user a process runs as is the same as this process's.
bool sameUser(HANDLE process)
{
    auto userOf = [](HANDLE owner, std::string &buffer) -> PSID {
        HANDLE token = nullptr;
        if (!OpenProcessToken(owner, TOKEN_QUERY, &token))
            return nullptr;
        DWORD length = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &length);
        buffer.resize(length);
        const bool read = length > 0 && GetTokenInformation(token, TokenUser, buffer.data(), length, &length);
        CloseHandle(token);
        return read ? reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid : nullptr;
    };
    std::string peerBuffer;
    std::string ownBuffer;
    const PSID peer = userOf(process, peerBuffer);
    const PSID own = userOf(GetCurrentProcess(), ownBuffer);
    return peer && own && EqualSid(peer, own);
}

}

SingleInstanceResult acquireSingleInstance(const std::string &name)
{
    SingleInstanceResult result;
    // No security attributes: the handle is not inherited by the game client or the updater.
    HANDLE mutex = CreateMutexW(nullptr, TRUE, mutexName(name).c_str());
    const DWORD error = GetLastError();
    if (!mutex) {
        result.errorCode = static_cast<int>(error);
        return result;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        result.alreadyRunning = true;
        return result;
    }
    result.handle = mutex;
    return result;
}

int releaseSingleInstance(void *handle)
{
    if (!handle)
        return ERROR_INVALID_HANDLE;
    return CloseHandle(handle) ? 0 : static_cast<int>(GetLastError());
}

std::string singleInstanceChannel(const std::string &name)
{
    // A pipe name (the system puts it under \\.\pipe\); the guard's digest keeps it short.
    const std::wstring digest = digestText(name);
    if (digest.empty())
        return {};
    std::string text = "orv-launcher-";
    for (wchar_t character : digest.substr(0, 32))
        text += static_cast<char>(character);
    return text;
}

bool localPeerIsCurrentUser(std::intptr_t channel)
{
    ULONG processId = 0;
    if (!GetNamedPipeClientProcessId(reinterpret_cast<HANDLE>(channel), &processId))
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    const bool same = sameUser(process);
    CloseHandle(process);
    return same;
}

}
