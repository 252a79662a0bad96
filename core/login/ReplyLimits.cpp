#include "login/ReplyLimits.h"

#include "login/LoginLogging.h"

#include <QNetworkReply>
#include <QTimer>

namespace Quillon {

namespace {
const char *const tooLargeProperty = "orvAnswerTooLarge";
const char *const timedOutProperty = "orvAnswerTimedOut";
}

void ReplyLimits::apply(QNetworkReply *reply, int timeLimitMs, qint64 maxBytes)
{
    // The reply is the timer's context: a reply released early takes its timer with it.
    QTimer::singleShot(timeLimitMs, reply, [reply] {
        if (!reply->isRunning())
            return;
        qCInfo(lcLogin) << "The answer took too long; the request is cancelled.";
        reply->setProperty(timedOutProperty, true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received <= maxBytes || reply->property(tooLargeProperty).toBool())
            return;
        reply->setProperty(tooLargeProperty, true);
        qCInfo(lcLogin) << "The answer is larger than" << maxBytes << "bytes; the request is cancelled.";
        if (reply->isRunning())
            reply->abort();
    });
}

bool ReplyLimits::tooLarge(const QNetworkReply *reply)
{
    return reply->property(tooLargeProperty).toBool();
}

bool ReplyLimits::timedOut(const QNetworkReply *reply)
{
    return reply->property(timedOutProperty).toBool();
}

QString ReplyLimits::tooLargeText()
{
    // The words Qt gives an aborted request, so a cap met early or late reads the same.
    return QStringLiteral("Operation canceled");
}

}
