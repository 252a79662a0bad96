#include "platform/LocalPortOwner.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

#include <vector>

// The system's TCP tables name the process behind each listening socket; that process's token
// names its user. A process whose user cannot be read (another user's, a protected one) is not
// trusted. Process 0 is never a real owner: a table that names it (Wine does for every socket)
// does not say who listens.
namespace platform {
namespace {

enum class Owner { Trusted, Other, NotNamed };

// The table of listening sockets of one address family, or false when it cannot be read.
bool readListeners(ULONG family, std::vector<unsigned char> &table)
{
    // The table can grow between the size query and the read: a few tries.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = DWORD(table.size());
        const DWORD result = GetExtendedTcpTable(table.empty() ? nullptr : table.data(), &size, FALSE, family,
                                                 TCP_TABLE_OWNER_PID_LISTENER, 0);
        if (result == NO_ERROR)
            return true;
        if (result != ERROR_INSUFFICIENT_BUFFER)
            return false;
        table.resize(size + 1024);
    }
    return false;
}

std::vector<unsigned char> tokenUser(HANDLE token)
{
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        buffer.clear();
    return buffer;
}

std::vector<unsigned char> userOfProcess(DWORD pid)
{
    std::vector<unsigned char> user;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return user;
    HANDLE token = nullptr;
    if (OpenProcessToken(process, TOKEN_QUERY, &token)) {
        user = tokenUser(token);
        CloseHandle(token);
    }
    CloseHandle(process);
    return user;
}

Owner ownerOf(DWORD pid, PSID self)
{
    if (pid == 0)
        return Owner::NotNamed;
    if (pid == GetCurrentProcessId())
        return Owner::Trusted;
    const std::vector<unsigned char> user = userOfProcess(pid);
    if (user.empty())
        return Owner::Other;
    PSID sid = reinterpret_cast<const TOKEN_USER *>(user.data())->User.Sid;
    return EqualSid(sid, self) || IsWellKnownSid(sid, WinLocalSystemSid) ? Owner::Trusted : Owner::Other;
}

// Local addresses that accept connections to 127.0.0.1.
bool receivesLoopback(DWORD address)
{
    return address == htonl(INADDR_LOOPBACK) || address == htonl(INADDR_ANY);
}

bool receivesLoopback(const UCHAR (&address)[16])
{
    static const UCHAR any[16] = {};
    static const UCHAR mappedLoopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 127, 0, 0, 1};
    static const UCHAR mappedAny[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0, 0, 0, 0};
    return memcmp(address, any, 16) == 0 || memcmp(address, mappedLoopback, 16) == 0
        || memcmp(address, mappedAny, 16) == 0;
}

// The port as the tables keep it: in network order in the low 16 bits.
unsigned short portOf(DWORD tablePort)
{
    return ntohs(static_cast<u_short>(tablePort & 0xffff));
}

}

LocalListenerOwner loopbackListenerOwner(unsigned short port)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return LocalListenerOwner::Unknown;
    const std::vector<unsigned char> selfUser = tokenUser(token);
    CloseHandle(token);
    std::vector<unsigned char> table;
    if (selfUser.empty() || !readListeners(AF_INET, table))
        return LocalListenerOwner::Unknown;
    PSID self = reinterpret_cast<const TOKEN_USER *>(selfUser.data())->User.Sid;

    bool found = false;
    bool foreign = false;
    bool unnamed = false;
    const auto note = [&](DWORD pid) {
        found = true;
        const Owner owner = ownerOf(pid, self);
        foreign = foreign || owner == Owner::Other;
        unnamed = unnamed || owner == Owner::NotNamed;
    };
    const auto *v4 = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID *>(table.data());
    for (DWORD i = 0; i < v4->dwNumEntries; ++i) {
        const MIB_TCPROW_OWNER_PID &row = v4->table[i];
        if (portOf(row.dwLocalPort) != port || !receivesLoopback(row.dwLocalAddr))
            continue;
        note(row.dwOwningPid);
    }
    // A system without IPv6 has no second table.
    if (readListeners(AF_INET6, table)) {
        const auto *v6 = reinterpret_cast<const MIB_TCP6TABLE_OWNER_PID *>(table.data());
        for (DWORD i = 0; i < v6->dwNumEntries; ++i) {
            const MIB_TCP6ROW_OWNER_PID &row = v6->table[i];
            if (portOf(row.dwLocalPort) != port || !receivesLoopback(row.ucLocalAddr))
                continue;
            note(row.dwOwningPid);
        }
    }
    if (foreign)
        return LocalListenerOwner::OtherUser;
    if (unnamed)
        return LocalListenerOwner::Unknown;
    return found ? LocalListenerOwner::Trusted : LocalListenerOwner::NotListening;
}

}
