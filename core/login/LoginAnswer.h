#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QUrl;

namespace Quillon {

// The rules that decide whether the login service's answers can be believed. Pure functions
// of the bytes received, so that they can be tested and fuzzed on their own.
class ORVCORE_EXPORT LoginAnswer
{
public:
    // The session token carried by the answer to the one-time login address: only a redirect
    // (301, 302, 303, 307, 308) whose Location is an orv: address counts. The token is the text
    // between the first "token=" and the next one or the end, taken unchanged, so parameters a
    // service appends stay part of it. That "token=" must start a query key ("notatoken=" is
    // not it). A null string when the answer carries no usable token, an empty token included.
    static QString tokenFromRedirect(int httpStatus, const QByteArray &location);

    // Whether a one-time login address named by the login service may be fetched: https, on
    // the login service's own host or on one of the extra hosts the endpoints file names.
    static bool isTrustedLoginAddress(const QUrl &address, const QUrl &loginService, const QStringList &extraHosts);

    // The providers answer: (name, address) pairs in the order the names stand in the raw
    // text (a JSON object forgets the order of its members); a name not found there comes first.
    static QList<QPair<QString, QString>> socialProviders(const QByteArray &data);
};

}
