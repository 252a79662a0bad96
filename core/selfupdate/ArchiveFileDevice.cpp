/*
 * Serves the zip reader from one cached block: readData copies from the block when the position
 * falls inside it, refills the block for small reads, and reads straight into the caller's buffer
 * for large ones. readFileAt tracks the real file position so it seeks only when the requested
 * position differs from it.
 */
#include "selfupdate/ArchiveFileDevice.h"

#include <cstring>

namespace {

// Holds a run of headers (the central directory, one local header) in one system call;
// reads at least this long bypass the block.
constexpr qint64 blockSize = 16 * 1024;

}

ArchiveFileDevice::ArchiveFileDevice(const QString &path)
    : _file(path)
{
}

ArchiveFileDevice::~ArchiveFileDevice() = default;

bool ArchiveFileDevice::open(OpenMode mode)
{
    // Any write mode is refused; the file is opened unbuffered because this device does its own
    // buffering.
    if ((mode & WriteOnly) || !_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    _block.resize(int(blockSize));
    _blockStart = 0;
    _blockLength = 0;
    _filePosition = 0;
    // The device is unbuffered too, so QIODevice hands every read to readData and pos() is the
    // position the caller asked for.
    return QIODevice::open(ReadOnly | Unbuffered);
}

void ArchiveFileDevice::close()
{
    QIODevice::close();
    _file.close();
    _blockLength = 0;
}

bool ArchiveFileDevice::isSequential() const
{
    return false;
}

qint64 ArchiveFileDevice::size() const
{
    return _file.size();
}

qint64 ArchiveFileDevice::readData(char *data, qint64 maxSize)
{
    const qint64 start = pos();
    qint64 done = 0;
    while (done < maxSize) {
        const qint64 at = start + done;
        if (at >= _blockStart && at < _blockStart + _blockLength) {
            const qint64 count = qMin(maxSize - done, _blockStart + _blockLength - at);
            std::memcpy(data + done, _block.constData() + (at - _blockStart), size_t(count));
            done += count;
            continue;
        }
        qint64 got;
        // A read of at least one block skips the cache; a short file read loops again until
        // maxSize, end of file or an error.
        if (maxSize - done >= blockSize) {
            got = readFileAt(at, data + done, maxSize - done);
        } else {
            // The block is marked empty before refilling, so a failed read never leaves old bytes
            // mapped to the old start.
            _blockLength = 0;
            got = readFileAt(at, _block.data(), blockSize);
            if (got > 0) {
                _blockStart = at;
                _blockLength = got;
                continue;
            }
        }
        if (got < 0)
            return done > 0 ? done : -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

qint64 ArchiveFileDevice::writeData(const char *, qint64)
{
    return -1;
}

qint64 ArchiveFileDevice::readFileAt(qint64 position, char *data, qint64 maxSize)
{
    // A read that starts where the last one ended needs no seek.
    if (position != _filePosition) {
        if (!_file.seek(position))
            return -1;
        _filePosition = position;
    }
    const qint64 got = _file.read(data, maxSize);
    if (got > 0)
        _filePosition += got;
    return got;
}
