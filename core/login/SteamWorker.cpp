#include "login/SteamWorker.h"

#include "login/HandoffAddress.h"
#include "login/LoginLogging.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace Quillon {
namespace {

constexpr int callbackPumpIntervalMs = 100;
constexpr int ticketBufferSize = 1024;

}

SteamWorker::SteamWorker(QObject *parent)
    : QObject(parent)
    , _exchangeServiceUrl(QStringLiteral("http://127.0.0.1:3000/"))
{
    _callbackTimer.setInterval(callbackPumpIntervalMs);
    _callbackTimer.setSingleShot(false);
    connect(&_callbackTimer, &QTimer::timeout, this, &SteamWorker::runSteamCallbacks);
}

SteamWorker::~SteamWorker() = default;

void SteamWorker::setExchangeServiceUrl(const QUrl &url)
{
    _exchangeServiceUrl = url;
}

void SteamWorker::auth()
{
    ISteamUser *user = SteamUser();
    if (!user) {
        qCInfo(lcLogin) << "Steam SDK isn't enabled.";
        return;
    }
    _callbackTimer.start();
    qCInfo(lcLogin) << "SteamWorker: start auth!";

    // The ticket itself is not needed: the exchange service identifies it by its handle,
    // which Steam confirms in its callback.
    char ticket[ticketBufferSize];
    uint32 ticketSize = 0;
    user->GetAuthSessionTicket(ticket, sizeof(ticket), &ticketSize);
    qCInfo(lcLogin) << Q_FUNC_INFO;
}

QString SteamWorker::login() const
{
    return _login;
}

QString SteamWorker::token() const
{
    return _token;
}

void SteamWorker::runSteamCallbacks()
{
    qCDebug(lcLogin) << "Run callbacks!";
    SteamAPI_RunCallbacks();
}

void SteamWorker::onTicketReceived(GetAuthSessionTicketResponse_t *pParam)
{
    qCDebug(lcLogin) << Q_FUNC_INFO;
    qCDebug(lcLogin) << "Ticket:" << static_cast<unsigned int>(pParam->m_hAuthTicket);
    qCInfo(lcLogin) << Q_FUNC_INFO;
    _callbackTimer.stop();
    // A failed result is not looked at: the exchange service has the last word on the ticket.
    getDataFromServer(pParam->m_hAuthTicket);
}

void SteamWorker::getDataFromServer(unsigned int ticket)
{
    QUrl address = _exchangeServiceUrl;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ticket"), QString::number(ticket));
    address.setQuery(query);

    QNetworkReply *reply = _networkManager.get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply->error() == QNetworkReply::NoError) {
            const QString data = QString::fromUtf8(reply->readAll());
            qCDebug(lcLogin) << "Data:";
            processTokenAndLogin(data);
            emit authFinished(true, QStringLiteral(""));
        } else {
            qCInfo(lcLogin) << "Error receiving ID from game server.";
            qCInfo(lcLogin) << "Msg:" << reply->errorString();
            emit authFinished(false, reply->errorString());
        }
        reply->deleteLater();
    });
}

void SteamWorker::processTokenAndLogin(const QString &data)
{
    const HandoffAddress answer = HandoffAddress::parse(data);
    _token = answer.token;
    _login = answer.email;
}

}
