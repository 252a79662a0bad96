// The login service's answers: the social providers list and the Location header of the
// login redirect. Oracles: every provider is a member of the answer, once, in the order
// its name stands in the raw text; a token taken from Location follows the first "token=".

#include "FuzzSupport.h"

#include "login/LoginAnswers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepareIsolatedProcess();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    const auto providers = Quillon::LoginAnswers::socialProviders(bytes);
    // The members as iteration gives them (a name with a NUL character is not found again by
    // QJsonObject::contains, so the answer is looked at this way only).
    const QJsonObject answer = QJsonDocument::fromJson(bytes).object();
    QHash<QString, QString> members;
    for (auto member = answer.constBegin(); member != answer.constEnd(); ++member)
        members.insert(member.key(), member.value().toString());
    fuzz::check(providers.size() == members.size(), "one provider per member");
    QSet<QString> names;
    int lastPosition = -1;
    for (const auto &provider : providers) {
        fuzz::check(members.contains(provider.first), "a provider is a member of the answer");
        fuzz::check(!names.contains(provider.first), "a provider is listed once");
        names.insert(provider.first);
        fuzz::check(members.value(provider.first) == provider.second, "the provider's address");
        const int position = bytes.indexOf('"' + provider.first.toUtf8() + "\":");
        fuzz::check(position >= lastPosition, "providers in the order of the raw text");
        lastPosition = position;
    }

    const QString location = QString::fromUtf8(bytes);
    QString token;
    const bool found = Quillon::LoginAnswers::tokenFromLocation(location, token);
    const int marker = location.indexOf(QStringLiteral("token="));
    fuzz::check(found == (marker >= 0), "a token exactly when there is \"token=\"");
    if (found) {
        fuzz::check(location.midRef(marker + 6).startsWith(token), "the token follows the first \"token=\"");
        fuzz::check(!token.contains(QStringLiteral("token=")), "the token ends before the next \"token=\"");
    }
    return 0;
}
