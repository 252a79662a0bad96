// The login service's answers: the social providers list and the Location header of the
// login redirect. Oracles: every provider is a member of the answer, once, in the order
// its name stands in the raw text; a token is taken only from an orv: address, is not empty,
// and is the text after a "token=" up to the next one.

#include "FuzzSupport.h"

#include "login/LoginAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepareIsolatedProcess();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    const auto providers = Quillon::LoginAnswer::socialProviders(bytes);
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
    const QString token = Quillon::LoginAnswer::tokenFromRedirect(302, bytes);
    fuzz::check(Quillon::LoginAnswer::tokenFromRedirect(200, bytes).isNull(), "only a redirect carries a token");
    if (!token.isNull()) {
        fuzz::check(!token.isEmpty(), "an empty token is no token");
        fuzz::check(location.startsWith(QStringLiteral("orv:"), Qt::CaseInsensitive), "a token only from an orv: address");
        fuzz::check(location.contains(QStringLiteral("token=") + token), "the token follows a \"token=\"");
        fuzz::check(!token.contains(QStringLiteral("token=")), "the token ends before the next \"token=\"");
    }
    return 0;
}
