#pragma once

#include "BodySource.h"
#include "Fault.h"

#include <memory>

namespace httplib {
class DataSink;
}
class ShutdownGate;

// Writes an answer body in pieces, applying the body faults of one request on the way:
// a dropped or stalled connection, a bandwidth cap, flipped bytes.
class BodyShaper
{
public:
    BodyShaper(BodySource body, const Fault &fault, ShutdownGate &gate);

    // The library's content provider: called until the whole body is written; false
    // makes the library close the connection.
    bool operator()(size_t offset, size_t length, httplib::DataSink &sink);

private:
    struct State;
    std::shared_ptr<State> _state; // shared: the library copies its providers
};
