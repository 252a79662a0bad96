#pragma once
// Where the body bytes of one answer to a range request belong: each byte is placed by
// its absolute position in the pack, so bytes between merged chunks and, in a 200 answer
// that sends the whole pack, bytes before and after the range are skipped, and an answer
// that leaves out bytes a chunk needs is refused. Pure logic: the fetcher hands in what
// libcurl delivers and supplies the buffers.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace orv::dl {

class BodyPlacer {
public:
    // One chunk's stored bytes in the pack.
    struct Piece {
        uint64_t offset = 0;
        uint32_t size = 0;
    };

    class Sink {
    public:
        virtual ~Sink() = default;
        // Where the current piece is gathered (the same buffer until the piece completes),
        // or nullptr to pause: no free buffer, or the bandwidth limit is reached.
        virtual uint8_t *room() = 0;
        virtual void took(size_t bytes) = 0;
        // Piece index is complete in its room; the next piece asks for a new one.
        virtual void completed(size_t index) = 0;
    };

    enum class Outcome {
        NeedMore,   // every byte handed in was used; pieces remain
        Paused,     // hand the same bytes in again once the sink has room
        BadAnswer,  // the answer skipped bytes a piece needs
        Complete,   // every piece is complete and every byte handed in was used
        Surplus,    // every piece is complete; the rest of the answer is not needed
    };

    // Header lines as libcurl hands them over: a status line starts a new answer (after a
    // 100 Continue, say), and the value of Content-Range is kept.
    static void readHeaderLine(const std::string &line, std::string &contentRange);

    // The pack position of an answer's first body byte: 0 for a 200 answer, the start of
    // "bytes <start>-<end>" for a 206 one; false for any other answer.
    static bool firstBytePosition(long status, const std::string &contentRange, uint64_t &position);

    void begin(uint64_t position)
    {
        _streamPos = position;
        _consumedPos = position;
        _started = true;
    }
    bool started() const { return _started; }
    // The first piece not yet complete.
    size_t next() const { return _next; }

    // Places the next body bytes (after a pause, the same bytes again) into pieces, which
    // are in pack order; pieceAt(i) gives piece i of pieceCount.
    template <typename PieceAt>
    Outcome place(size_t pieceCount, const PieceAt &pieceAt, const char *data, size_t size, Sink &sink)
    {
        const uint64_t base = _streamPos;
        size_t i = _consumedPos > base ? size_t(std::min<uint64_t>(_consumedPos - base, size)) : 0;
        while (i < size && _next < pieceCount) {
            const Piece piece = pieceAt(_next);
            const uint64_t wanted = piece.offset + _filled;
            const uint64_t at = base + i;
            if (at < wanted) {  // bytes between merged chunks, or before the range in a 200 answer
                i += size_t(std::min<uint64_t>(wanted - at, size - i));
                continue;
            }
            if (at > wanted)  // the server skipped bytes we need
                return Outcome::BadAnswer;
            uint8_t *room = sink.room();
            if (!room) {
                _consumedPos = at;
                return Outcome::Paused;
            }
            const size_t take = std::min<size_t>(piece.size - _filled, size - i);
            std::memcpy(room + _filled, data + i, take);
            _filled += take;
            i += take;
            sink.took(take);
            if (_filled == piece.size) {
                _filled = 0;
                sink.completed(_next++);
            }
        }
        _streamPos = base + size;
        _consumedPos = _streamPos;
        if (_next == pieceCount)
            return i < size ? Outcome::Surplus : Outcome::Complete;
        return Outcome::NeedMore;
    }

private:
    bool _started = false;
    size_t _next = 0;
    size_t _filled = 0;        // bytes of piece _next already in its room
    uint64_t _streamPos = 0;   // pack position of the next byte handed in
    uint64_t _consumedPos = 0; // bytes before this were already taken (a paused call comes again)
};

} // namespace orv::dl
