#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Quillon {

// How LoginHelper reads the login service's answers, apart from the network, so that they can
// be checked on their own (the fuzz targets call them with arbitrary bytes).
class ORVCORE_EXPORT LoginAnswers
{
public:
    // The providers answer: (name, address) pairs in the order the names stand in the raw
    // text (a JSON object forgets the order of its members); a name not found there comes first.
    static QList<QPair<QString, QString>> socialProviders(const QByteArray &data);

    // The session token carried by a redirect's Location header: the text between the first
    // "token=" and the next one (or the end); false when there is no "token=".
    static bool tokenFromLocation(const QString &location, QString &token);
};

}
