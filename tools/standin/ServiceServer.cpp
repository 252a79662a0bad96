#include "ServiceServer.h"

#include "BodyShaper.h"
#include "FaultTable.h"
#include "ShutdownGate.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace {
constexpr size_t kWorkerThreads = 24;
// Short keep-alive, so that idle client connections do not hold up a stop for long.
constexpr time_t kKeepAliveSeconds = 2;
// Nothing the launcher sends comes near this; it bounds what a stray client can make us hold.
constexpr size_t kMaxRequestBytes = 256u * 1024u * 1024u;

void writeReply(const Reply &reply, const Fault &fault, ShutdownGate &gate, httplib::Response &response)
{
    response.status = reply.status;
    for (const auto &header : reply.headers)
        response.set_header(header.first, header.second);
    if (reply.body.size() == 0) {
        response.set_content(std::string(), reply.contentType);
        return;
    }
    response.set_content_provider(reply.body.size(), reply.contentType, BodyShaper(reply.body, fault, gate));
}
} // namespace

ServiceServer::ServiceServer(std::string name, const std::string &cert, const std::string &key, FaultTable &faults,
                             ShutdownGate &gate)
    : _name(std::move(name)), _tls(!cert.empty()), _faults(faults), _gate(gate)
{
    if (_tls)
        _server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    else
        _server = std::make_unique<httplib::Server>();
    _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    _server->set_keep_alive_timeout(kKeepAliveSeconds);
    _server->set_payload_max_length(kMaxRequestBytes);
    // The library cuts every answer body to the request's Range, whatever the status or
    // the route; our routes answer ranges themselves (or deliberately not, as a fault).
    _server->set_pre_routing_handler([](const httplib::Request &request, httplib::Response &) {
        const_cast<httplib::Request &>(request).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    _server->set_error_handler([](const httplib::Request &, httplib::Response &response) {
        if (response.body.empty() && !response.content_provider_)
            response.set_content(R"({"error":{"message":"not found"}})", "application/json");
    });
}

ServiceServer::~ServiceServer()
{
    stop();
}

bool ServiceServer::isValid() const
{
    return _server->is_valid();
}

void ServiceServer::get(const std::string &pattern, Handler handler)
{
    add("GET", pattern, std::move(handler), true);
}

void ServiceServer::post(const std::string &pattern, Handler handler)
{
    add("POST", pattern, std::move(handler), true);
}

void ServiceServer::remove(const std::string &pattern, Handler handler)
{
    add("DELETE", pattern, std::move(handler), true);
}

void ServiceServer::control(const std::string &method, const std::string &pattern, Handler handler)
{
    add(method, pattern, std::move(handler), false);
}

void ServiceServer::add(const std::string &method, const std::string &pattern, Handler handler, bool faultable)
{
    auto route = [this, handler = std::move(handler), faultable](const httplib::Request &request,
                                                                httplib::Response &response) {
        const Fault fault = faultable ? _faults.take(_name, request.path) : Fault();
        if (fault.latencyMs > 0 && !_gate.sleepFor(std::chrono::milliseconds(fault.latencyMs)))
            return;
        const Reply reply = fault.status != 0 ? Reply::error(fault.status, "injected fault") : handler(request, fault);
        writeReply(reply, fault, _gate, response);
    };
    if (method == "GET")
        _server->Get(pattern, route);
    else if (method == "POST")
        _server->Post(pattern, route);
    else if (method == "DELETE")
        _server->Delete(pattern, route);
}

bool ServiceServer::bind(const std::string &host, int port)
{
    _host = host;
    if (port == 0) {
        _port = _server->bind_to_any_port(host);
        return _port > 0;
    }
    _port = port;
    return _server->bind_to_port(host, port);
}

std::string ServiceServer::baseUrl() const
{
    const bool ipv6 = _host.find(':') != std::string::npos;
    return std::string(_tls ? "https://" : "http://") + (ipv6 ? "[" + _host + "]" : _host) + ":"
        + std::to_string(_port);
}

void ServiceServer::start()
{
    _thread = std::thread([this] {
        _server->listen_after_bind();
        _listenEnded = true;
    });
    // The server's stop() does nothing until its loop runs: a stop that came first would
    // leave the loop running and stop() waiting on it for ever. Returns once it runs (or
    // has already ended).
    while (!_server->is_running() && !_listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ServiceServer::stop()
{
    if (!_thread.joinable())
        return;
    _server->stop();
    _thread.join();
}
