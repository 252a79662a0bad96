/*
 * Copies one zip entry's data from the archive device into an output device, either as stored
 * bytes or through zlib raw inflate. The length and CRC-32 are checked as the data goes. The two 1
 * MiB buffers and the z_stream live in Buffers and are reused for every entry; the inflater is set
 * up on first use and reset after that.
 */
#include "selfupdate/ZipEntryStream.h"

#include <QIODevice>

#include <zlib.h>

#include <memory>

namespace {

// Large enough that a system call or a zlib call costs little next to the bytes it moves.
constexpr qint64 blockSize = 1 << 20;

}

struct ZipEntryStream::Buffers {
    std::unique_ptr<Bytef[]> input{new Bytef[blockSize]};
    std::unique_ptr<Bytef[]> output{new Bytef[blockSize]};
    z_stream stream{};
    bool streamReady = false;

    // inflateEnd runs only when inflateInit2 succeeded, which streamReady records.
    ~Buffers()
    {
        if (streamReady)
            inflateEnd(&stream);
    }
};

ZipEntryStream::ZipEntryStream()
    : _buffers(new Buffers)
{
}

ZipEntryStream::~ZipEntryStream() = default;

bool ZipEntryStream::copy(QIODevice &archive, const ZipEntryData &entry, QIODevice &out)
{
    // Every copy starts with a seek, so the device's position before the call does not matter.
    if (!archive.seek(entry.offset))
        return false;
    if (entry.method == 0)
        return copyStored(archive, entry, out);
    if (entry.method == Z_DEFLATED)
        return copyDeflated(archive, entry, out);
    return false;
}

bool ZipEntryStream::copyStored(QIODevice &archive, const ZipEntryData &entry, QIODevice &out)
{
    // Stored data must have the same compressed and uncompressed length. For example, a 2.5 MiB
    // entry is read as blocks of 1, 1 and 0.5 MiB.
    if (entry.compressedSize != entry.uncompressedSize)
        return false;
    char *block = reinterpret_cast<char *>(_buffers->input.get());
    uLong crc = crc32_z(0, Z_NULL, 0);
    quint64 left = entry.uncompressedSize;
    while (left > 0) {
        const qint64 want = qint64(qMin<quint64>(left, blockSize));
        if (archive.read(block, want) != want || out.write(block, want) != want)
            return false;
        crc = crc32_z(crc, _buffers->input.get(), size_t(want));
        left -= quint64(want);
    }
    // The CRC is judged only after all bytes are written; a mismatch still fails the entry.
    return crc == entry.crc;
}

bool ZipEntryStream::copyDeflated(QIODevice &archive, const ZipEntryData &entry, QIODevice &out)
{
    // Some writers give an empty file no deflate stream at all.
    if (entry.compressedSize == 0 && entry.uncompressedSize == 0)
        return entry.crc == 0;
    z_stream &stream = _buffers->stream;
    if (!_buffers->streamReady) {
        // Raw deflate: zip entries carry no zlib header.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return false;
        _buffers->streamReady = true;
    } else if (inflateReset(&stream) != Z_OK) {
        return false;
    }
    // With no input yet, the first round reads a block.
    stream.avail_in = 0;
    uLong crc = crc32_z(0, Z_NULL, 0);
    quint64 compressedLeft = entry.compressedSize;
    quint64 written = 0;
    for (;;) {
        // Input is refilled only when inflate has used all of it, while the output gets a fresh
        // block each round.
        if (stream.avail_in == 0 && compressedLeft > 0) {
            const qint64 want = qint64(qMin<quint64>(compressedLeft, blockSize));
            if (archive.read(reinterpret_cast<char *>(_buffers->input.get()), want) != want)
                return false;
            stream.next_in = _buffers->input.get();
            stream.avail_in = uInt(want);
            compressedLeft -= quint64(want);
        }
        stream.next_out = _buffers->output.get();
        stream.avail_out = uInt(blockSize);
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            return false;  // corrupt data, or input ran out before the stream ended
        const qint64 produced = blockSize - qint64(stream.avail_out);
        written += quint64(produced);
        // Checked before the write, so no byte beyond the declared length reaches the output.
        if (written > entry.uncompressedSize)
            return false;
        if (produced > 0) {
            crc = crc32_z(crc, _buffers->output.get(), size_t(produced));
            if (out.write(reinterpret_cast<const char *>(_buffers->output.get()), produced) != produced)
                return false;
        }
        // The stream must end at exactly the declared length with a matching CRC.
        if (result == Z_STREAM_END)
            return written == entry.uncompressedSize && crc == entry.crc;
    }
}
