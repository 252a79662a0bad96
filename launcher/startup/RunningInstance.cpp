#include "startup/RunningInstance.h"

#include "platform/SingleInstance.h"
#include "services/OrvCore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace {
const QByteArray showRequest = QByteArrayLiteral("show\n");
constexpr int callTimeoutMs = 2000;
constexpr int retryPauseMs = 100;
}

RunningInstance::RunningInstance(QObject *parent)
    : QObject(parent)
{
    connect(&_server, &QLocalServer::newConnection, this, &RunningInstance::answer);
}

QString RunningInstance::channelName()
{
    const QString guard = OrvCore::singleInstanceName(QCoreApplication::applicationFilePath());
    return QString::fromStdString(platform::singleInstanceChannel(guard.toUtf8().toStdString()));
}

bool RunningInstance::listen(const QString &channel)
{
    if (channel.isEmpty())
        return false;
    // Whoever holds the guard owns the channel: a socket a crashed launcher left behind in the
    // private folder goes.
    QLocalServer::removeServer(channel);
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server.listen(channel)) {
        qInfo() << "Later starts cannot reach this launcher:" << _server.errorString();
        return false;
    }
    return true;
}

void RunningInstance::answer()
{
    while (QLocalSocket *caller = _server.nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        if (!platform::localPeerIsCurrentUser(caller->socketDescriptor())) {
            qWarning() << "A process of another user called the launcher; it is not answered.";
            caller->abort();
            caller->deleteLater();
            continue;
        }
        // The request is a few bytes; anything longer or different is not ours.
        connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
            const QByteArray request = caller->read(showRequest.size() + 1);
            caller->disconnectFromServer();
            if (request == showRequest)
                emit called();
        });
    }
}

bool RunningInstance::call(const QString &channel)
{
    if (channel.isEmpty())
        return false;
    // The running launcher opens its channel once its first window is drawn: a start that
    // comes right after it asks again for a moment.
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(channel);
        if (socket.waitForConnected(int(std::max<qint64>(1, callTimeoutMs - clock.elapsed()))))
            break;
        const bool notYetOpen = socket.error() == QLocalSocket::ServerNotFoundError
                                || socket.error() == QLocalSocket::ConnectionRefusedError;
        if (!notYetOpen || clock.elapsed() + retryPauseMs >= callTimeoutMs)
            return false;
        socket.abort();
        QThread::msleep(retryPauseMs);
    }
    socket.write(showRequest);
    const bool sent = socket.waitForBytesWritten(callTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}
