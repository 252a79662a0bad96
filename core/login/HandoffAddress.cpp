#include "HandoffAddress.h"

#include <QUrlQuery>

namespace Quillon {

HandoffAddress HandoffAddress::fromUtf8(const QByteArray &bytes)
{
    return parse(QString::fromUtf8(bytes));
}

HandoffAddress HandoffAddress::parse(const QString &text)
{
    const QString separator = QStringLiteral("://");
    const int separatorAt = text.indexOf(separator);
    const QString query = separatorAt < 0 ? text : text.mid(separatorAt + separator.size());

    HandoffAddress result;
    result.token = QStringLiteral("");
    result.email = QStringLiteral("");
    // Values fully decoded: an e-mail address arrives as "player%40example.com" and must
    // reach the settings and the game as "player@example.com".
    const QUrlQuery pairs(query);
    for (const auto &pair : pairs.queryItems(QUrl::FullyDecoded)) {
        if (pair.first == QLatin1String("token"))
            result.token = pair.second;
        else if (pair.first == QLatin1String("email"))
            result.email = pair.second;
    }
    return result;
}

}
