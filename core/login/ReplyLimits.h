#pragma once

#include <QString>
#include <QtGlobal>

class QNetworkReply;

namespace Quillon {

// Every answer the sign-in reads comes from outside: a reply gets a time limit for the
// whole exchange and a cap on the bytes it may bring. Past either it is aborted, so it
// ends like any failed request (OperationCanceledError, then finished).
class ReplyLimits
{
public:
    static void apply(QNetworkReply *reply, int timeLimitMs, qint64 maxBytes);

    // An answer that came in whole before the cap could stop it is still too large: its
    // finished handler must refuse it. Such a refusal reads like the cancelled request.
    static bool tooLarge(const QNetworkReply *reply);
    static QString tooLargeText();
    // Whether the time limit, rather than anything else, ended the reply.
    static bool timedOut(const QNetworkReply *reply);
};

}
