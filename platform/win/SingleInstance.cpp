#include "platform/SingleInstance.h"
#include "WideText.h"

#include <windows.h>
#include <bcrypt.h>

namespace platform {
namespace {

// Object names are limited to MAX_PATH characters; a longer name is replaced by its digest
// so that a launcher installed deep in the folder tree is still guarded.
std::wstring mutexName(const std::string &name)
{
    const std::wstring wide = win::toWide(name);
    if (wide.size() < MAX_PATH - 1)
        return wide;
    unsigned char digest[32] = {};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        return wide;
    BCRYPT_HASH_HANDLE hash = nullptr;
    const bool hashed = BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0))
        && BCRYPT_SUCCESS(BCryptHashData(hash, reinterpret_cast<unsigned char *>(const_cast<char *>(name.data())),
                                         static_cast<ULONG>(name.size()), 0))
        && BCRYPT_SUCCESS(BCryptFinishHash(hash, digest, sizeof(digest), 0));
    if (hash)
        BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!hashed)
        return wide;
    static const wchar_t hex[] = L"0123456789abcdef";
    std::wstring text = L"Orv instance ";
    for (unsigned char byte : digest) {
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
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

}
