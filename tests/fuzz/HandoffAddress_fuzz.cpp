// The orv: hand-off address (and the Steam exchange answer of the same form).
// Oracle: an address rebuilt from the parsed token and e-mail parses to the same two values.

#include "FuzzSupport.h"

#include "login/HandoffAddress.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepareIsolatedProcess();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const Quillon::HandoffAddress parsed = Quillon::HandoffAddress::parse(text);

    const QString rebuilt = QStringLiteral("orv://token=") + QString::fromLatin1(QUrl::toPercentEncoding(parsed.token))
        + QStringLiteral("&email=") + QString::fromLatin1(QUrl::toPercentEncoding(parsed.email));
    const Quillon::HandoffAddress again = Quillon::HandoffAddress::parse(rebuilt);
    fuzz::check(again.token == parsed.token && again.email == parsed.email, "round trip of token and e-mail");
    return 0;
}
