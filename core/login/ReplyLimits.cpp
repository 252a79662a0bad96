#include "login/ReplyLimits.h"

#include "login/LoginLogging.h"

#include <QNetworkReply>
#include <QTimer>

namespace Quillon {

void ReplyLimits::apply(QNetworkReply *reply, int timeLimitMs, qint64 maxBytes)
{
    // The reply is the timer's context: a reply released early takes its timer with it.
    QTimer::singleShot(timeLimitMs, reply, [reply] {
        if (!reply->isRunning())
            return;
        qCInfo(lcLogin) << "The answer took too long; the request is cancelled.";
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received <= maxBytes || !reply->isRunning())
            return;
        qCInfo(lcLogin) << "The answer is larger than" << maxBytes << "bytes; the request is cancelled.";
        reply->abort();
    });
}

}
