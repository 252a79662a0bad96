/*
 * Decides from the raw bytes what the login service's answers say: a session token from a
 * redirect, whether a one-time login address may be fetched, and the social providers in written
 * order. Every function is static and keeps no state, so they can be called in any order.
 */
#include "login/LoginAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <iterator>

namespace Quillon {

QString LoginAnswer::tokenFromRedirect(int httpStatus, const QByteArray &location)
{
    // Any other status, 200 included, yields a null string even when a Location is given.
    static const int redirects[] = {301, 302, 303, 307, 308};
    if (std::find(std::begin(redirects), std::end(redirects), httpStatus) == std::end(redirects))
        return QString();
    const QString text = QString::fromUtf8(location);
    if (!text.startsWith(QLatin1String("orv:"), Qt::CaseInsensitive))
        return QString();

    const QString marker = QStringLiteral("token=");
    const int markerAt = text.indexOf(marker);
    if (markerAt < 0)
        return QString();
    // The "orv:" prefix checked above puts markerAt at 4 or later, so a preceding character always
    // exists.
    const QChar before = text.at(markerAt - 1);
    if (before != QLatin1Char('?') && before != QLatin1Char('&') && before != QLatin1Char('/'))
        return QString();
    const int start = markerAt + marker.size();
    const int next = text.indexOf(marker, start);
    const QString token = text.mid(start, next < 0 ? -1 : next - start);
    return token.isEmpty() ? QString() : token;
}

bool LoginAnswer::isTrustedLoginAddress(const QUrl &address, const QUrl &loginService, const QStringList &extraHosts)
{
    // An address with user info is refused before its host is even compared.
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty()
        || !address.userInfo().isEmpty())
        return false;
    const QString host = address.host();
    if (host.compare(loginService.host(), Qt::CaseInsensitive) == 0)
        return true;
    for (const QString &extra : extraHosts) {
        if (host.compare(extra, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<QPair<QString, QString>> LoginAnswer::socialProviders(const QByteArray &data)
{
    struct Provider {
        int position;
        QString name;
        QString address;
    };
    const QJsonObject answer = QJsonDocument::fromJson(data).object();
    QVector<Provider> providers;
    for (auto member = answer.constBegin(); member != answer.constEnd(); ++member) {
        // A key is found by its quoted form plus a colon; indexOf gives -1 when that exact text is
        // absent, which sorts the key first.
        const QByteArray quotedName = '"' + member.key().toUtf8() + "\":";
        providers.append({data.indexOf(quotedName), member.key(), member.value().toString()});
    }
    // Stable, so keys with equal positions, such as several not found, keep the object's own
    // order.
    std::stable_sort(providers.begin(), providers.end(),
                     [](const Provider &a, const Provider &b) { return a.position < b.position; });

    QList<QPair<QString, QString>> pairs;
    for (const Provider &provider : providers)
        pairs.append(qMakePair(provider.name, provider.address));
    return pairs;
}

}
