#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>

// A read-only view of an archive file for the zip reader. The reader asks for headers a few
// bytes at a time and seeks before every request; this device serves those from one small block
// and seeks for free, while a large read goes straight from the file into the caller's memory.
class ArchiveFileDevice : public QIODevice
{
public:
    explicit ArchiveFileDevice(const QString &path);
    ~ArchiveFileDevice() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override;
    qint64 size() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    qint64 readFileAt(qint64 position, char *data, qint64 maxSize);

    QFile _file;
    QByteArray _block;
    qint64 _blockStart = 0;
    qint64 _blockLength = 0;
    qint64 _filePosition = 0;
};
