#include "login/SteamWorker.h"

#include "login/HandoffAddress.h"
#include "login/LoginLogging.h"
#include "login/ReplyLimits.h"
#include "platform/LocalPortOwner.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace Quillon {
namespace {

constexpr int callbackPumpIntervalMs = 100;
constexpr int ticketBufferSize = 1024;
constexpr int defaultTimeLimitMs = 15000;
// The answer is one short address; anything longer is not an answer of the exchange service.
constexpr qint64 maxAnswerBytes = 16 * 1024;
constexpr unsigned short defaultExchangePort = 3000;

}

const QString SteamWorker::foreignServiceError =
    QStringLiteral("The Steam exchange service on this computer belongs to another user.");

SteamWorker::SteamWorker(QObject *parent)
    : QObject(parent)
    , _exchangeServiceUrl(QStringLiteral("http://127.0.0.1:3000/"))
    , _timeLimitMs(defaultTimeLimitMs)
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

void SteamWorker::setTimeLimit(int milliseconds)
{
    _timeLimitMs = milliseconds;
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

    // Whoever listens on the port receives the ticket and answers with an account: a program
    // of another local user that took the port first would sign the player in as anyone.
    // Once our service holds the port, no other user can bind it beside it.
    const platform::LocalListenerOwner owner =
        platform::loopbackListenerOwner(static_cast<unsigned short>(address.port(defaultExchangePort)));
    if (owner == platform::LocalListenerOwner::OtherUser || owner == platform::LocalListenerOwner::Unknown) {
        qCWarning(lcLogin) << "The Steam exchange port is held by a program of another user"
                           << "(or its owner cannot be told); the ticket is not sent.";
        // Reported from the event loop, as a network answer would be.
        QMetaObject::invokeMethod(this, [this] { emit authFinished(false, foreignServiceError); }, Qt::QueuedConnection);
        return;
    }

    QNetworkReply *reply = _networkManager.get(QNetworkRequest(address));
    ReplyLimits::apply(reply, _timeLimitMs, maxAnswerBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // An answer over the cap that arrived whole before the cap could cancel it ends
        // without an error of its own: it is refused all the same.
        const bool tooLarge = ReplyLimits::tooLarge(reply);
        if (reply->error() == QNetworkReply::NoError && !tooLarge) {
            const QString data = QString::fromUtf8(reply->readAll());
            qCDebug(lcLogin) << "Data:";
            processTokenAndLogin(data);
            emit authFinished(true, QStringLiteral(""));
        } else {
            const QString error = tooLarge ? ReplyLimits::tooLargeText() : reply->errorString();
            qCInfo(lcLogin) << "Error receiving ID from game server.";
            qCInfo(lcLogin) << "Msg:" << error;
            emit authFinished(false, error);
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
