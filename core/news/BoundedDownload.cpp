#include "news/BoundedDownload.h"

#include "services/CoreLogging.h"

#include <QNetworkReply>
#include <QTimer>

namespace Quillon {
namespace {
// Qt reads the socket ahead of us only this far, so a long body never piles up unread.
const qint64 readAheadBytes = 64 * 1024;
}

QNetworkRequest BoundedDownload::request(const QUrl &address)
{
    QNetworkRequest request(address);
    // Asking for any encoding ourselves stops Qt from inflating compressed bodies on its own.
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

BoundedDownload *BoundedDownload::attach(QNetworkReply *reply, const Limits &limits)
{
    return new BoundedDownload(reply, limits);
}

BoundedDownload::BoundedDownload(QNetworkReply *reply, const Limits &limits)
    : QObject(reply)
    , _reply(reply)
    , _limits(limits)
{
    reply->setReadBufferSize(readAheadBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, &BoundedDownload::checkHeaders);
    connect(reply, &QIODevice::readyRead, this, &BoundedDownload::readAvailable);
    // Connected before the owner's handlers, so whatever is left is read before they run.
    connect(reply, &QNetworkReply::errorOccurred, this, &BoundedDownload::readAvailable);
    connect(reply, &QNetworkReply::finished, this, &BoundedDownload::readAvailable);
    // The timer is a child of this object: it goes when the reply goes.
    auto *deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this] { cutOff("took too long"); });
    deadline->start(limits.timeoutMs);
}

void BoundedDownload::checkHeaders()
{
    const QByteArray encoding = _reply->rawHeader(QByteArrayLiteral("Content-Encoding")).trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
        cutOff("came compressed");
        return;
    }
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > _limits.maxBodyBytes)
        cutOff("announced too long a body");
}

void BoundedDownload::readAvailable()
{
    if (_cutOff || !_reply->isOpen())
        return;
    const qint64 room = _limits.maxBodyBytes - _body.size();
    if (_reply->bytesAvailable() > room) {
        cutOff("sent too long a body");
        return;
    }
    _body += _reply->readAll();
}

void BoundedDownload::cutOff(const char *reason)
{
    if (_cutOff || _reply->isFinished())
        return;
    _cutOff = true;
    _body.clear();
    qCInfo(lcNews) << "The news service's answer" << reason << "and was cut off.";
    _reply->abort();
}

}
