#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace Quillon {

// Reads the news service's answers: a news page and the banner news. Works on the bytes
// alone, so that every answer the service can give is readable without a network.
class ORVCORE_EXPORT NewsAnswer
{
public:
    struct Page {
        bool hasList = false;  // the answer carried its list member
        QVariantList items;    // in the order received
        QString nextUrl;       // empty on the last page and when the answer named none
    };

    // A news page. "next_url" is kept only when it points back to `service`'s own origin
    // (scheme, host and port): the next page must come from the same service.
    static Page parseNews(const QByteArray &body, const QUrl &service);
    static Page parseBannerNews(const QByteArray &body);
    // The "message" of the answer's "error" object, or an empty string.
    static QString errorMessage(const QByteArray &body);
    // Newest first; items without a date go last.
    static void sortByDate(QVariantList &list);

    // Copies one member of an entry into an item, with the conversions of "date" and
    // "action"; false (and an empty string in the item) when the entry lacks it.
    static bool insertField(const QJsonObject &entry, QVariantMap &item, const QString &key);
    static bool isSameOrigin(const QUrl &address, const QUrl &service);

private:
    static Page parseList(const QByteArray &body, const QString &member, const QStringList &keys);
};

}
