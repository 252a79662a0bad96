#pragma once

#include <QtGlobal>

#include <memory>

class QIODevice;

// Where one entry's data lies in a zip archive and what it must turn into.
struct ZipEntryData {
    qint64 offset = 0;  // first byte of the compressed data
    int method = 0;     // 0 stored, 8 deflated
    quint64 compressedSize = 0;
    quint64 uncompressedSize = 0;
    quint32 crc = 0;
};

// Streams entries from an archive into files: the compressed bytes are read in large blocks and
// inflated with zlib straight into the output, and the result must match the declared length and
// checksum. One object serves a whole extraction so its buffers are allocated once.
class ZipEntryStream
{
public:
    ZipEntryStream();
    ~ZipEntryStream();

    // True when the entry was written whole to `out` and matches what the archive declares.
    // Never writes more than the declared length, so a stream that inflates beyond it fails.
    bool copy(QIODevice &archive, const ZipEntryData &entry, QIODevice &out);

private:
    bool copyStored(QIODevice &archive, const ZipEntryData &entry, QIODevice &out);
    bool copyDeflated(QIODevice &archive, const ZipEntryData &entry, QIODevice &out);

    struct Buffers;
    std::unique_ptr<Buffers> _buffers;
};
