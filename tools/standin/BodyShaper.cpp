/*
 * Feeds one answer body to httplib piece by piece while applying that request's faults. Each call
 * clips its piece to 64 KiB, the bandwidth step and any drop or stall point, then reads the piece
 * from the BodySource. When corrupting, it flips every 1021st byte of the whole body. It then
 * sleeps until bandwidthBps makes the piece due, with the schedule starting at the first call, and
 * writes the piece. Sleeps go through the ShutdownGate, so a stopping server ends the write early.
 */
#include "BodyShaper.h"

#include "ShutdownGate.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
constexpr size_t kChunkBytes = 64 * 1024;
// Positions of flipped bytes in a corrupted body; index 0 is one of them, so even a short
// body changes.
constexpr uint64_t kCorruptionStride = 1021;
} // namespace

struct BodyShaper::State
{
    BodySource body;
    Fault fault;
    ShutdownGate &gate;
    std::vector<char> buffer;
    std::chrono::steady_clock::time_point started;
    bool startedSending = false;

    State(BodySource source, const Fault &f, ShutdownGate &g) : body(std::move(source)), fault(f), gate(g) {}
};

BodyShaper::BodyShaper(BodySource body, const Fault &fault, ShutdownGate &gate)
    : _state(std::make_shared<State>(std::move(body), fault, gate))
{
}

bool BodyShaper::operator()(size_t offset, size_t length, httplib::DataSink &sink)
{
    State &state = *_state;
    const Fault &fault = state.fault;
    if (!state.startedSending) {
        state.started = std::chrono::steady_clock::now();
        state.startedSending = true;
    }

    // Example: bandwidthBps 100000 gives 5000-byte pieces, and the first piece is due
    // 5000*1000000/100000 µs = 50 ms after the first call.
    uint64_t chunk = std::min<uint64_t>(length, kChunkBytes);
    if (fault.bandwidthBps > 0) // about twenty pieces a second keep the rate smooth
        chunk = std::min<uint64_t>(chunk, std::max<int64_t>(1, fault.bandwidthBps / 20));
    // A negative value turns the fault off. With dropAfterBytes 100000, pieces of 65536 and 34464
    // bytes go out, and the call at offset 100000 then closes the connection.
    if (fault.dropAfterBytes >= 0) {
        if (offset >= static_cast<uint64_t>(fault.dropAfterBytes))
            return false;
        chunk = std::min<uint64_t>(chunk, fault.dropAfterBytes - offset);
    }
    if (fault.stallAfterBytes >= 0) {
        // The stall holds the connection for stallMs and then closes it.
        if (offset >= static_cast<uint64_t>(fault.stallAfterBytes)) {
            state.gate.sleepFor(std::chrono::milliseconds(fault.stallMs));
            return false;
        }
        chunk = std::min<uint64_t>(chunk, fault.stallAfterBytes - offset);
    }

    state.buffer.resize(chunk);
    if (!state.body.read(offset, chunk, state.buffer.data()))
        return false;
    if (fault.corrupt) {
        // This is the first multiple of the stride at or after offset: offset 1000 gives 1021,
        // which is buffer index 21. Positions are body offsets, so the flipped bytes do not depend
        // on how the body is cut into pieces.
        uint64_t first = (offset + kCorruptionStride - 1) / kCorruptionStride * kCorruptionStride;
        for (uint64_t position = first; position < offset + chunk; position += kCorruptionStride)
            state.buffer[position - offset] = static_cast<char>(~state.buffer[position - offset]);
    }
    if (fault.bandwidthBps > 0) {
        const auto due = state.started
            + std::chrono::microseconds((offset + chunk) * 1000000 / static_cast<uint64_t>(fault.bandwidthBps));
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
        if (wait.count() > 0 && !state.gate.sleepFor(wait))
            return false;
    }
    if (!sink.write(state.buffer.data(), chunk))
        return false;
    // Even after a successful write, a stopping server ends the body.
    return !state.gate.stopping();
}
