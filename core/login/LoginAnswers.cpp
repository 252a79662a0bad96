/*
 * Reads the login service's answers from text alone: the social providers in written order, and
 * the token in a redirect's Location. Both functions are static and share no state.
 */
#include "LoginAnswers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace Quillon {

QList<QPair<QString, QString>> LoginAnswers::socialProviders(const QByteArray &data)
{
    struct Provider {
        int position;
        QString name;
        QString address;
    };
    // Bytes that are not a JSON object give an empty object and so an empty list.
    const QJsonObject answer = QJsonDocument::fromJson(data).object();
    QVector<Provider> providers;
    for (auto member = answer.constBegin(); member != answer.constEnd(); ++member) {
        const QByteArray quotedName = '"' + member.key().toUtf8() + "\":";
        providers.append({data.indexOf(quotedName), member.key(), member.value().toString()});
    }
    std::stable_sort(providers.begin(), providers.end(),
                     [](const Provider &a, const Provider &b) { return a.position < b.position; });

    QList<QPair<QString, QString>> pairs;
    for (const Provider &provider : providers)
        pairs.append(qMakePair(provider.name, provider.address));
    return pairs;
}

bool LoginAnswers::tokenFromLocation(const QString &location, QString &token)
{
    // Neither the status, the scheme nor the character before "token=" is checked here, and an
    // empty token still returns true; "a?token=abc&token=d" gives "abc&".
    const QStringList parts = location.split(QStringLiteral("token="), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 2)
        return false;
    token = parts.at(1);
    return true;
}

}
