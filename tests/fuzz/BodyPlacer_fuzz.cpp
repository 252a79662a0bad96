// Where the fetcher puts the bytes of an answer to a range request: the status, the
// Content-Range header, the chunk layout, how libcurl cuts the body and when the fetcher
// pauses all come from the input. Oracle: every chunk handed on holds exactly the body
// bytes at its position in the pack, chunks come in order, and a refused or unfinished
// answer hands on nothing it should not.

#include "FuzzSupport.h"

#include "BodyPlacer.h"

#include <vector>

using namespace orv::dl;

namespace {

// The pack's byte at a position: any fixed function of the position will do.
uint8_t packByte(uint64_t position)
{
    return uint8_t((position * 2654435761u) >> 13);
}

class Input {
public:
    Input(const uint8_t *data, size_t size) : _data(data), _size(size) {}
    uint8_t byte() { return _at < _size ? _data[_at++] : 0; }
    uint32_t number(int bytes)
    {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | byte();
        return value;
    }
    bool done() const { return _at >= _size; }
    std::string text(size_t length)
    {
        std::string value;
        while (length-- && !done())
            value += char(byte());
        return value;
    }

private:
    const uint8_t *_data;
    size_t _size;
    size_t _at = 0;
};

class Collector : public BodyPlacer::Sink {
public:
    Collector(Input &input, const std::vector<BodyPlacer::Piece> &pieces) : _input(input), _pieces(pieces) {}
    uint8_t *room() override
    {
        if (!_input.done() && (_input.byte() & 7) == 0)  // now and then no buffer or no bandwidth left
            return nullptr;
        // Exactly the chunk's size, so that AddressSanitizer reports a byte written past it.
        if (_buffer.empty())
            _buffer.assign(_pieces.at(done.size()).size, 0xee);
        return _buffer.data();
    }
    void took(size_t bytes) override { taken += bytes; }
    void completed(size_t index) override
    {
        fuzz::check(index == done.size(), "chunks complete in order");
        done.push_back(_buffer);
        _buffer.clear();
    }

    std::vector<std::vector<uint8_t>> done;
    uint64_t taken = 0;

private:
    Input &_input;
    const std::vector<BodyPlacer::Piece> &_pieces;
    std::vector<uint8_t> _buffer;
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input input(data, size);
    // The chunks of one range, in pack order, each after a gap that may be 0.
    std::vector<BodyPlacer::Piece> pieces;
    uint64_t offset = input.number(3);
    const size_t count = 1 + input.byte() % 6;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t chunkSize = 1 + input.number(2) % 4096;
        pieces.push_back({offset, chunkSize});
        offset += chunkSize + input.number(1) % 64;
    }
    const uint64_t rangeEnd = pieces.back().offset + pieces.back().size - 1;

    // The answer: its header lines, then where its body really starts.
    const uint8_t kind = input.byte() % 4;
    const long status = kind == 0 ? 200 : kind == 3 ? 416 : 206;
    std::string contentRange;
    BodyPlacer::readHeaderLine("HTTP/1.1 206 Partial Content\r\n", contentRange);
    if (kind == 1)
        BodyPlacer::readHeaderLine("Content-Range: bytes " + std::to_string(pieces.front().offset) + "-"
                                       + std::to_string(rangeEnd) + "/*\r\n",
                                   contentRange);
    else
        BodyPlacer::readHeaderLine("Content-Range:" + input.text(input.byte() % 48), contentRange);
    uint64_t start = 0;
    if (!BodyPlacer::firstBytePosition(status, contentRange, start))
        return 0;
    fuzz::check(status == 200 || status == 206, "only 200 and 206 answers are read");
    if (kind == 1)
        fuzz::check(start == pieces.front().offset, "the range asked for starts where asked");

    // The body: the pack's bytes from start on, cut into pieces as libcurl might.
    BodyPlacer placer;
    placer.begin(start);
    Collector collector(input, pieces);
    uint64_t position = start;
    const uint64_t bodyEnd = start + input.number(2) + (kind == 1 ? rangeEnd + 1 - start : 0);
    bool finished = false;
    while (position < bodyEnd && !finished) {
        // Once the input is used up, the rest of the body comes in one piece.
        const uint64_t wanted = input.done() ? bodyEnd - position : 1 + input.number(2) % 8192;
        const size_t slice = size_t(std::min<uint64_t>(wanted, bodyEnd - position));
        std::vector<char> bytes(slice);
        for (size_t i = 0; i < slice; ++i)
            bytes[i] = char(packByte(position + i));
        BodyPlacer::Outcome outcome;
        int pauses = 0;
        do {  // after a pause libcurl hands in the same bytes again
            outcome = placer.place(pieces.size(), [&pieces](size_t i) { return pieces[i]; }, bytes.data(), slice,
                                   collector);
        } while (outcome == BodyPlacer::Outcome::Paused && ++pauses < 64);
        if (outcome == BodyPlacer::Outcome::Paused)
            return 0;
        position += slice;
        finished = outcome != BodyPlacer::Outcome::NeedMore;
        if (outcome == BodyPlacer::Outcome::BadAnswer)
            fuzz::check(start > pieces[placer.next()].offset, "only an answer that skips needed bytes is refused");
    }

    fuzz::check(placer.next() == collector.done.size(), "every completed chunk handed on");
    uint64_t expectedTaken = 0;
    for (size_t i = 0; i < collector.done.size(); ++i) {
        for (uint32_t k = 0; k < pieces[i].size; ++k)
            fuzz::check(collector.done[i][k] == packByte(pieces[i].offset + k), "chunk bytes from their position");
        expectedTaken += pieces[i].size;
    }
    fuzz::check(collector.taken >= expectedTaken, "every byte handed on was counted");
    if (kind == 1)
        fuzz::check(placer.next() == pieces.size(), "an honest answer to the range completes it");
    return 0;
}
