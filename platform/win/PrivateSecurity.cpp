/*
 * Builds an owner-only security descriptor from the user in the process token, and tests open
 * handles for reparse points. The constructor turns the user's SID into an SDDL string and
 * converts it; attributes() offers the result only when that worked, and the destructor frees it.
 */
#include "PrivateSecurity.h"

#include <sddl.h>
#include <string>
#include <vector>

namespace platform::win {
namespace {

std::wstring currentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    // This first call only measures: it fails by design and leaves the needed byte count in size,
    // and a size of 0 skips the second call.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    std::wstring text;
    wchar_t *sid = nullptr;
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)
        && ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &sid)) {
        text = sid;
        LocalFree(sid);
    }
    CloseHandle(token);
    return text;
}

}

PrivateSecurity::PrivateSecurity()
{
    const std::wstring sid = currentUserSid();
    if (sid.empty())
        return;
    // Protected list (P): full access for the user, passed on to files and folders inside.
    const std::wstring sddl = L"D:P(A;OICI;FA;;;" + sid + L")";
    // On failure the descriptor is set back to null, so attributes() returns null and the
    // destructor frees nothing.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &_descriptor, nullptr)) {
        _descriptor = nullptr;
        return;
    }
    _attributes.nLength = sizeof(_attributes);
    _attributes.lpSecurityDescriptor = _descriptor;
    _attributes.bInheritHandle = FALSE;
}

PrivateSecurity::~PrivateSecurity()
{
    if (_descriptor)
        LocalFree(_descriptor);
}

SECURITY_ATTRIBUTES *PrivateSecurity::attributes()
{
    return _descriptor ? &_attributes : nullptr;
}

bool isReparsePoint(HANDLE handle)
{
    FILE_ATTRIBUTE_TAG_INFO info {};
    // A handle whose attributes cannot be read counts as a reparse point, so every caller rejects
    // it.
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof(info)))
        return true;  // what cannot be checked is not trusted
    return (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}
