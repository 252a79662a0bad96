/*
 * Turns the raw bytes of the news service's JSON answers into lists of QVariantMap items.
 * parseNews and parseBannerNews both go through parseList with their own member name and keys, and
 * parseList copies each key of each entry with insertField. parseNews also reads next_url and
 * keeps it only when isSameOrigin accepts it against the service address. errorMessage and
 * sortByDate stand alone and keep no state.
 */
#include "news/NewsAnswer.h"

#include "services/CoreLogging.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace Quillon {
namespace {
const QString openUrlPrefix = QStringLiteral("openurl:");
}

NewsAnswer::Page NewsAnswer::parseList(const QByteArray &body, const QString &member, const QStringList &keys)
{
    Page page;
    // Bytes that are not a JSON object give an empty object, so a broken answer ends as a page
    // with hasList false.
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    if (!answer.contains(member)) {
        qCDebug(lcNews).noquote() << QStringLiteral("Can't get %1 object from json.").arg(member);
        return page;
    }
    page.hasList = true;
    const QJsonArray entries = answer.value(member).toArray();
    page.items.reserve(entries.size());
    // An entry that is not an object reads as an empty object, so each of its keys is filled with
    // an empty string.
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        QVariantMap item;
        for (const QString &key : keys)
            insertField(entry, item, key);
        page.items.append(item);
    }
    return page;
}

NewsAnswer::Page NewsAnswer::parseNews(const QByteArray &body, const QUrl &service)
{
    Page page = parseList(body, QStringLiteral("news"),
                          {QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("text_short"),
                           QStringLiteral("title"), QStringLiteral("text_long"), QStringLiteral("image")});
    if (!page.hasList)
        return page;
    // The body is parsed a second time here only to read next_url, which parseList does not
    // return.
    const QString next = QJsonDocument::fromJson(body).object().value(QStringLiteral("next_url")).toString();
    if (next.isEmpty())
        return page;
    // StrictMode makes a malformed next_url invalid, and isSameOrigin refuses any invalid address.
    if (isSameOrigin(QUrl(next, QUrl::StrictMode), service))
        page.nextUrl = next;
    else
        qCInfo(lcNews) << "The next news page lies outside the news service; paging stops here.";
    return page;
}

NewsAnswer::Page NewsAnswer::parseBannerNews(const QByteArray &body)
{
    return parseList(body, QStringLiteral("banner_news"),
                     {QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("action"), QStringLiteral("title"),
                      QStringLiteral("image")});
}

QString NewsAnswer::errorMessage(const QByteArray &body)
{
    const QJsonValue error = QJsonDocument::fromJson(body).object().value(QStringLiteral("error"));
    if (!error.isObject() || !error.toObject().contains(QStringLiteral("message")))
        return QString();
    return error.toObject().value(QStringLiteral("message")).toString();
}

void NewsAnswer::sortByDate(QVariantList &list)
{
    std::stable_sort(list.begin(), list.end(), [](const QVariant &a, const QVariant &b) {
        // Comparing b before a sorts newest first; a missing date is stored as an empty string,
        // whose toDateTime is invalid, and this relies on an invalid date comparing below any
        // valid one. stable_sort keeps equal dates in received order.
        return b.toMap().value(QStringLiteral("date")).toDateTime() < a.toMap().value(QStringLiteral("date")).toDateTime();
    });
}

bool NewsAnswer::insertField(const QJsonObject &entry, QVariantMap &item, const QString &key)
{
    if (!entry.contains(key)) {
        qCDebug(lcNews).noquote() << "Can't get field " + key + " for object from json.";
        item.insert(key, QVariant(QString()));
        return false;
    }
    const QJsonValue value = entry.value(key);
    if (key == QLatin1String("date")) {
        // The value is read as whole seconds since the epoch; a non-numeric or fractional value
        // reads as 0, which gives the epoch itself.
        const QDateTime date = QDateTime::fromSecsSinceEpoch(value.toInt(0), Qt::LocalTime).toLocalTime();
        item.insert(key, date);
    } else if (key == QLatin1String("action")) {
        QString action = value.toString();
        // Example: "openurl:page" becomes "page". remove drops every occurrence of the prefix, not
        // only the leading one.
        if (action.startsWith(openUrlPrefix))
            action.remove(openUrlPrefix);
        item.insert(key, action);
    } else {
        item.insert(key, value.toVariant());
    }
    return true;
}

bool NewsAnswer::isSameOrigin(const QUrl &address, const QUrl &service)
{
    const auto isWeb = [](const QUrl &url) {
        return url.isValid() && !url.host().isEmpty()
            && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    };
    if (!isWeb(address) || !isWeb(service))
        return false;
    const int defaultPort = address.scheme() == QLatin1String("https") ? 443 : 80;
    // Any user info in the address refuses it, so a URL carrying credentials before the host never
    // passes.
    return address.scheme() == service.scheme() && address.host().compare(service.host(), Qt::CaseInsensitive) == 0
        && address.port(defaultPort) == service.port(defaultPort) && address.userInfo().isEmpty();
}

}
