#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QString>

namespace Quillon {

// The token and e-mail address carried by a login hand-off address: a scheme, "://" and
// key=value pairs joined by "&". Both the orv: address of a social login and the Steam
// exchange service's answer have this form. Nothing after "://" is stripped, so a "?" or
// a path there becomes part of the first key; later pairs win over earlier ones, and
// values are percent-decoded.
struct ORVCORE_EXPORT HandoffAddress {
    QString token;
    QString email;

    static HandoffAddress parse(const QString &text);
    // The same from the bytes as received (UTF-8), as the hand-off file and the exchange give them.
    static HandoffAddress fromUtf8(const QByteArray &bytes);
};

}
