#include "platform/LocalPortOwner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// The kernel's socket tables name each socket's owner: a listening socket in /proc/net/tcp
// and /proc/net/tcp6 with our port, bound to an address that receives 127.0.0.1 connections.
namespace platform {
namespace {

constexpr const char *listenState = "0A";

// Local addresses (as the tables write them) that accept connections to 127.0.0.1.
bool receivesLoopbackV4(const std::string &address)
{
    return address == "0100007F" || address == "00000000";
}

bool receivesLoopbackV6(const std::string &address)
{
    return address == "00000000000000000000000000000000"   // ::
        || address == "0000000000000000FFFF00000100007F"   // ::ffff:127.0.0.1
        || address == "0000000000000000FFFF000000000000";  // ::ffff:0.0.0.0
}

enum class TableResult { Unreadable, Read };

TableResult scanTable(const char *path, bool v6, unsigned short port, bool &found, bool &foreign)
{
    std::ifstream table(path);
    if (!table)
        return TableResult::Unreadable;
    std::string line;
    std::getline(table, line);  // column titles
    const uid_t self = geteuid();
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits;
        unsigned long uid = 0;
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid))
            continue;
        const auto colon = local.find(':');
        if (state != listenState || colon == std::string::npos)
            continue;
        const unsigned long localPort = std::strtoul(local.c_str() + colon + 1, nullptr, 16);
        const std::string address = local.substr(0, colon);
        if (localPort != port || !(v6 ? receivesLoopbackV6(address) : receivesLoopbackV4(address)))
            continue;
        found = true;
        if (uid != self && uid != 0)
            foreign = true;
    }
    return TableResult::Read;
}

}

LocalListenerOwner loopbackListenerOwner(unsigned short port)
{
    bool found = false;
    bool foreign = false;
    if (scanTable("/proc/net/tcp", false, port, found, foreign) == TableResult::Unreadable)
        return LocalListenerOwner::Unknown;
    // A system without IPv6 has no second table.
    scanTable("/proc/net/tcp6", true, port, found, foreign);
    if (foreign)
        return LocalListenerOwner::OtherUser;
    return found ? LocalListenerOwner::Trusted : LocalListenerOwner::NotListening;
}

}
