#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>

class QNetworkReply;
class QUrl;

namespace Quillon {

// Keeps one request to the news service within a time limit and a cap on its body, and
// collects the body as it arrives. A reply that runs out of time, grows past the cap or
// comes compressed (an inflated body would slip past the cap) is aborted, so it ends as a
// failed reply through the usual error() and finished() signals.
class ORVCORE_EXPORT BoundedDownload : public QObject
{
    Q_OBJECT
public:
    struct Limits {
        qint64 maxBodyBytes;
        int timeoutMs;
    };

    // A GET request that asks for the body as it is (no compression) and follows no redirect.
    static QNetworkRequest request(const QUrl &address);

    // Watches the reply as its child. Connect to the reply's own signals after this call:
    // the body is then complete when they run.
    static BoundedDownload *attach(QNetworkReply *reply, const Limits &limits);

    // The body read so far; empty after the reply was cut off.
    QByteArray body() const { return _body; }
    bool cutOff() const { return _cutOff; }

private:
    BoundedDownload(QNetworkReply *reply, const Limits &limits);
    void readAvailable();
    void checkHeaders();
    void cutOff(const char *reason);

    QNetworkReply *_reply;
    Limits _limits;
    QByteArray _body;
    bool _cutOff = false;
};

}
