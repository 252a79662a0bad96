#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

// A small HTTP or HTTPS server on 127.0.0.1 for network tests: it answers each path with a
// scripted response and records every request exactly as it arrived. One request per
// connection; every answer closes the connection.
class ScriptedHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    using HeaderList = QList<QPair<QByteArray, QByteArray>>;

    struct Response {
        int status = 200;
        HeaderList headers;
        QByteArray body;
    };

    struct Request {
        QByteArray method;
        QByteArray target;  // path and query as sent
        HeaderList headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
        QString path() const;
        QUrlQuery query() const;
    };

    explicit ScriptedHttpServer(QObject *parent = nullptr);

    // Listens on a free port of 127.0.0.1, in plain HTTP or with the given certificate.
    bool listenHttp();
    bool listenHttps(const QString &certificatePemPath, const QString &keyPemPath);
    // HTTPS with the certificate the launcher trusts: the build's login service certificate,
    // named by ORV_STANDIN_CERT and ORV_STANDIN_KEY in the test's environment.
    bool listenHttpsAsLoginService();

    // The address of a path (with an optional query) on this server.
    QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;

    // The answer for a path (query ignored); unknown paths get 404 with an empty body.
    void setResponse(const QString &path, const Response &response);
    static Response jsonResponse(int status, const QByteArray &json);

    QList<Request> requests() const { return _requests; }

signals:
    void requestServed();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void serve(class QSslSocket *socket, QByteArray *buffer);

    bool _tls = false;
    QSslCertificate _certificate;
    QSslKey _key;
    QHash<QString, Response> _responses;
    QList<Request> _requests;
};
