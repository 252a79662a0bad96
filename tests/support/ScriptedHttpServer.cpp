/*
 * Serves scripted answers on 127.0.0.1. incomingConnection wraps each socket and encrypts it when
 * listenHttps set _tls. serve gathers bytes until the headers and the Content-Length body are
 * complete, records the Request, looks the Response up by path and writes it with Connection:
 * close. Each connection owns a heap buffer that is freed on disconnect, and every served request
 * emits requestServed.
 */
#include "ScriptedHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QSslSocket>

namespace {

QByteArray reasonPhrase(int status)
{
    // Unlisted codes get the phrase "Status" so the status line stays well formed, for example
    // "HTTP/1.1 418 Status".
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which listenHttps then sees as a null certificate or
    // key.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

QByteArray ScriptedHttpServer::Request::header(const QByteArray &name) const
{
    // Names are compared without case and the first match wins; a missing header gives an empty
    // array.
    for (const auto &pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return QByteArray();
}

QString ScriptedHttpServer::Request::path() const
{
    // A dummy scheme and host let QUrl parse an origin-form target: "/a/b?x=1" gives the path
    // "/a/b".
    return QUrl::fromEncoded("http://host" + target).path();
}

QUrlQuery ScriptedHttpServer::Request::query() const
{
    return QUrlQuery(QUrl::fromEncoded("http://host" + target));
}

ScriptedHttpServer::ScriptedHttpServer(QObject *parent)
    : QTcpServer(parent)
{
}

bool ScriptedHttpServer::listenHttp()
{
    _tls = false;
    // Port 0 lets the system choose a free port; url() reads it back through serverPort().
    return listen(QHostAddress::LocalHost, 0);
}

bool ScriptedHttpServer::listenHttps(const QString &certificatePemPath, const QString &keyPemPath)
{
    _certificate = QSslCertificate(readAll(certificatePemPath), QSsl::Pem);
    // The key is read as RSA only; other key types come back null and listening is refused.
    _key = QSslKey(readAll(keyPemPath), QSsl::Rsa, QSsl::Pem);
    if (_certificate.isNull() || _key.isNull())
        return false;
    _tls = true;
    return listen(QHostAddress::LocalHost, 0);
}

bool ScriptedHttpServer::listenHttpsAsLoginService()
{
    return listenHttps(qEnvironmentVariable("ORV_STANDIN_CERT"), qEnvironmentVariable("ORV_STANDIN_KEY"));
}

QUrl ScriptedHttpServer::url(const QString &pathAndQuery) const
{
    // pathAndQuery is appended unchanged, so it must start with "/".
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(serverPort())
                    .arg(pathAndQuery));
}

void ScriptedHttpServer::setResponse(const QString &path, const Response &response)
{
    // A later call for the same path replaces the earlier answer.
    _responses.insert(path, response);
}

ScriptedHttpServer::Response ScriptedHttpServer::jsonResponse(int status, const QByteArray &json)
{
    Response response;
    response.status = status;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    response.body = json;
    return response;
}

void ScriptedHttpServer::incomingConnection(qintptr socketDescriptor)
{
    // QSslSocket serves both modes; without startServerEncryption it behaves as plain TCP.
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    // Both lambdas share this buffer, and only the disconnect handler frees it.
    auto *buffer = new QByteArray;
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] { serve(socket, buffer); });
    connect(socket, &QSslSocket::disconnected, this, [socket, buffer] {
        delete buffer;
        socket->deleteLater();
    });
    if (_tls) {
        socket->setLocalCertificate(_certificate);
        socket->setPrivateKey(_key);
        // VerifyNone keeps the server from asking the client for a certificate.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // A client that refuses the certificate just closes the connection.
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                [socket](const QList<QSslError> &) { socket->abort(); });
        socket->startServerEncryption();
    }
}

void ScriptedHttpServer::serve(QSslSocket *socket, QByteArray *buffer)
{
    buffer->append(socket->readAll());
    // Partial reads just accumulate until the blank line ending the headers has arrived.
    const int headerEnd = buffer->indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    Request request;
    // Lines are split on '\n' only; trimmed() drops the trailing '\r'.
    const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
    // "GET /p?q=1 HTTP/1.1" gives method "GET" and target "/p?q=1".
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    int contentLength = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = lines.at(i).left(colon).trimmed();
        const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
        request.headers.append(qMakePair(name, value));
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.toInt();
    }
    // Waits for the whole body. For example, headerEnd 50 with Content-Length 10 needs 50 + 4 + 10
    // = 64 bytes buffered.
    if (buffer->size() < headerEnd + 4 + contentLength)
        return;
    request.body = buffer->mid(headerEnd + 4, contentLength);
    // Bytes beyond the body are discarded with the buffer.
    buffer->clear();
    _requests.append(request);

    Response response;
    // Unknown paths fall back to this 404 with no headers and an empty body.
    response.status = 404;
    response = _responses.value(request.path(), response);
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &header : response.headers)
        answer += header.first + ": " + header.second + "\r\n";
    // Content-Length is always computed from the body, so one in the scripted headers would be
    // sent twice.
    answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    answer += response.body;
    socket->write(answer);
    // disconnectFromHost closes only after the pending answer has been written.
    socket->disconnectFromHost();
    emit requestServed();
}
