#pragma once

#include "orvcore_export.h"

#include "steam/SteamApi.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

namespace Quillon {

// Logs a player in through the Steam client on this machine: asks Steam for an
// authentication session ticket and trades the ticket's handle at a local exchange service
// for the session token and the account's e-mail address.
class ORVCORE_EXPORT SteamWorker : public QObject
{
    Q_OBJECT
public:
    explicit SteamWorker(QObject *parent = nullptr);
    ~SteamWorker() override;

    // Starts a Steam login; authFinished follows unless Steam is not available.
    Q_INVOKABLE void auth();
    Q_INVOKABLE QString login() const;
    Q_INVOKABLE QString token() const;

    // The exchange service; http://127.0.0.1:3000/ unless changed (tests use a free port).
    void setExchangeServiceUrl(const QUrl &url);
    // How long the exchange may take in all before it is given up (15 s unless changed).
    void setTimeLimit(int milliseconds);

    // authFinished's error when the exchange port belongs to a program of another user.
    static const QString foreignServiceError;

signals:
    // On success errorMsg is empty; on failure it is the network error text.
    void authFinished(bool success, QString errorMsg);

private:
    STEAM_CALLBACK(SteamWorker, onTicketReceived, GetAuthSessionTicketResponse_t);
    void getDataFromServer(unsigned int ticket);
    void processTokenAndLogin(const QString &data);
    void runSteamCallbacks();

    QTimer _callbackTimer;
    QNetworkAccessManager _networkManager;
    QString _token;
    QString _login;
    QUrl _exchangeServiceUrl;
    int _timeLimitMs;
};

}
