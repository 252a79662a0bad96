// The orv: hand-off address (and the Steam exchange answer of the same form).
// Oracle: an address rebuilt from the parsed token and e-mail parses to the same two values.
// Qt's percent decoder turns each byte of an encoded Unicode noncharacter (U+FDD0..U+FDEF,
// U+xFFFE, U+xFFFF) into U+FFFD, so values holding one need not survive the first rebuild;
// they must be stable from the second on.

#include "FuzzSupport.h"

#include "login/HandoffAddress.h"

#include <QUrl>

namespace {

bool holdsNoncharacter(const QString &value)
{
    for (const uint codePoint : value.toUcs4()) {
        if (QChar::isNonCharacter(codePoint))
            return true;
    }
    return false;
}

Quillon::HandoffAddress rebuiltAndParsed(const Quillon::HandoffAddress &parsed)
{
    const QString rebuilt = QStringLiteral("orv://token=") + QString::fromLatin1(QUrl::toPercentEncoding(parsed.token))
        + QStringLiteral("&email=") + QString::fromLatin1(QUrl::toPercentEncoding(parsed.email));
    return Quillon::HandoffAddress::parse(rebuilt);
}

bool sameValues(const Quillon::HandoffAddress &a, const Quillon::HandoffAddress &b)
{
    return a.token == b.token && a.email == b.email;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepareIsolatedProcess();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const Quillon::HandoffAddress parsed = Quillon::HandoffAddress::parse(text);
    const Quillon::HandoffAddress again = rebuiltAndParsed(parsed);
    if (holdsNoncharacter(parsed.token) || holdsNoncharacter(parsed.email))
        fuzz::check(sameValues(rebuiltAndParsed(again), again), "round trip of token and e-mail after Qt's decoding");
    else
        fuzz::check(sameValues(again, parsed), "round trip of token and e-mail");
    return 0;
}
