#pragma once

#include "orvcore_export.h"

#include <QByteArray>

// The public half of the studio's Ed25519 release key, and the check of a release signature.
class ORVCORE_EXPORT ReleaseKey
{
public:
    // From the hex of the raw 32-byte key. The all-zero key and the other points of small
    // order are refused (with them a forged signature can pass), and so are encodings that are
    // not canonical or not on the curve.
    static ReleaseKey fromHex(const QByteArray &hex);

    bool isValid() const { return _key.size() == 32; }
    bool verify(const QByteArray &message, const QByteArray &signature) const;

private:
    QByteArray _key;
};
