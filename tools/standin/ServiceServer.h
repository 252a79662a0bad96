#pragma once

#include "Fault.h"
#include "Reply.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
}
class FaultTable;
class ShutdownGate;

// One listening service (login, web or steam): its routes, the fault lookup in front of
// every route, and the thread that accepts its connections.
class ServiceServer
{
public:
    // A route gets the request and the fault that hit it (inactive when none did).
    using Handler = std::function<Reply(const httplib::Request &, const Fault &)>;

    // Plain HTTP when cert and key are empty, TLS otherwise.
    ServiceServer(std::string name, const std::string &cert, const std::string &key, FaultTable &faults,
                  ShutdownGate &gate);
    ~ServiceServer();
    ServiceServer(const ServiceServer &) = delete;
    ServiceServer &operator=(const ServiceServer &) = delete;

    bool isValid() const;
    const std::string &name() const { return _name; }

    // Routes are regular expressions over the whole path, as the library matches them.
    void get(const std::string &pattern, Handler handler);
    void post(const std::string &pattern, Handler handler);
    void remove(const std::string &pattern, Handler handler);
    // Control routes: never hit by faults, so a fault on "/" cannot lock tests out.
    void control(const std::string &method, const std::string &pattern, Handler handler);

    // Binds; port 0 picks a free one. Returns false when the port cannot be had.
    bool bind(const std::string &host, int port);
    int port() const { return _port; }
    // The address clients use, such as http://127.0.0.1:8080.
    std::string baseUrl() const;

    void start();
    void stop();

private:
    void add(const std::string &method, const std::string &pattern, Handler handler, bool faultable);

    std::string _name;
    bool _tls = false;
    std::string _host;
    int _port = 0;
    FaultTable &_faults;
    ShutdownGate &_gate;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<bool> _listenEnded{false};
};
