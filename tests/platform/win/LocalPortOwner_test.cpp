// Who listens on a loopback port: sockets of this program and of a second process of the same
// user are trusted, a closed port is not listened on. (Another user's listener needs a second
// account, which the test machines do not have.) Wine's socket table names no owning process,
// so there a listener's owner is unknown, never trusted.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "SelfCopy.h"
#include "Wine.h"

#include "platform/LocalPortOwner.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char *const listenerVariable = "ORV_TEST_LISTENER_PORT_FILE";

// A listening socket of this process on address; its port, or 0.
struct Listener {
    SOCKET socket = INVALID_SOCKET;
    unsigned short port = 0;

    explicit Listener(int family, const char *address)
    {
        socket = ::socket(family, SOCK_STREAM, IPPROTO_TCP);
        if (socket == INVALID_SOCKET)
            return;
        sockaddr_storage storage {};
        int length = 0;
        if (family == AF_INET6) {
            DWORD v6Only = 0;  // dual stack: IPv4 connections to 127.0.0.1 arrive too
            setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char *>(&v6Only), sizeof v6Only);
            auto *v6 = reinterpret_cast<sockaddr_in6 *>(&storage);
            v6->sin6_family = AF_INET6;
            inet_pton(AF_INET6, address, &v6->sin6_addr);
            length = sizeof(sockaddr_in6);
        } else {
            auto *v4 = reinterpret_cast<sockaddr_in *>(&storage);
            v4->sin_family = AF_INET;
            inet_pton(AF_INET, address, &v4->sin_addr);
            length = sizeof(sockaddr_in);
        }
        if (bind(socket, reinterpret_cast<sockaddr *>(&storage), length) != 0 || listen(socket, 4) != 0
            || getsockname(socket, reinterpret_cast<sockaddr *>(&storage), &length) != 0)
            return;
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(&storage)->sin6_port
                                        : reinterpret_cast<sockaddr_in *>(&storage)->sin_port);
    }
    ~Listener() { close(); }
    void close()
    {
        if (socket != INVALID_SOCKET)
            closesocket(socket);
        socket = INVALID_SOCKET;
    }
};

// What a listener of the current user is reported as here.
platform::LocalListenerOwner ownListener()
{
    return orvtest::underWine() ? platform::LocalListenerOwner::Unknown : platform::LocalListenerOwner::Trusted;
}

int runListener(const char *portFile)
{
    Listener listener(AF_INET, "127.0.0.1");
    std::ofstream(portFile) << listener.port << '\n';
    Sleep(60000);
    return 0;
}

}

TEST_CASE("a listener of this program is trusted (unknown under Wine), on the loopback address or on all addresses")
{
    Listener loopback(AF_INET, "127.0.0.1");
    REQUIRE(loopback.port != 0);
    CHECK(platform::loopbackListenerOwner(loopback.port) == ownListener());
    const unsigned short closedPort = loopback.port;
    loopback.close();
    CHECK(platform::loopbackListenerOwner(closedPort) == platform::LocalListenerOwner::NotListening);

    Listener anyAddress(AF_INET, "0.0.0.0");
    REQUIRE(anyAddress.port != 0);
    CHECK(platform::loopbackListenerOwner(anyAddress.port) == ownListener());

    Listener dualStack(AF_INET6, "::");
    if (dualStack.port != 0)
        CHECK(platform::loopbackListenerOwner(dualStack.port) == ownListener());
}

TEST_CASE("a listener of another process of the same user is trusted (unknown under Wine)")
{
    const std::string portFile = "listener-port-" + std::to_string(GetCurrentProcessId());
    DeleteFileA(portFile.c_str());
    PROCESS_INFORMATION process {};
    REQUIRE(orvtest::startWithVariable(listenerVariable, portFile, process));
    unsigned port = 0;
    for (int wait = 0; wait < 300 && port == 0; ++wait) {
        Sleep(100);
        std::ifstream(portFile) >> port;
    }
    REQUIRE(port != 0);
    CHECK(platform::loopbackListenerOwner(static_cast<unsigned short>(port)) == ownListener());
    TerminateProcess(process.hProcess, 0);
    orvtest::waitForExit(process);
    CHECK(platform::loopbackListenerOwner(static_cast<unsigned short>(port)) == platform::LocalListenerOwner::NotListening);
    DeleteFileA(portFile.c_str());
}

int main(int argc, char **argv)
{
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 2), &winsock);
    if (const char *portFile = std::getenv(listenerVariable))
        return runListener(portFile);
    return doctest::Context(argc, argv).run();
}
