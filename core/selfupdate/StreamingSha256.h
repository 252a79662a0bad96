#pragma once

#include "orvcore_export.h"

#include <QByteArray>

#include <memory>

// SHA-256 of data that arrives in pieces (a download written to disk as it comes).
class ORVCORE_EXPORT StreamingSha256
{
public:
    StreamingSha256();
    ~StreamingSha256();
    StreamingSha256(const StreamingSha256 &) = delete;
    StreamingSha256 &operator=(const StreamingSha256 &) = delete;

    void reset();
    void add(const char *data, qint64 size);
    // Lower-case hex; the object must be reset before it is used again.
    QByteArray finishHex();

private:
    struct Context;
    std::unique_ptr<Context> _context;
};
