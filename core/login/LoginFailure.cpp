/*
 * Sorts a failed sign-in into one of the words the interface translates. The checks run in a fixed
 * order: the timeout flag, then the HTTP status, then the network error code.
 */
#include "login/LoginFailure.h"

namespace Quillon {

QString LoginFailure::kind(QNetworkReply::NetworkError error, int httpStatus, bool timedOut)
{
    if (timedOut || error == QNetworkReply::TimeoutError)
        return QStringLiteral("timeout");
    // A status outranks the error code, so a 503 with any error gives "server".
    if (httpStatus == 401 || httpStatus == 403)
        return QStringLiteral("credentials");
    if (httpStatus >= 500)
        return QStringLiteral("server");
    switch (error) {
    // Reached with a status below 500 other than 401 or 403. For example, a 400 refusal passed
    // with NoError yields "unknown", so the service's own description is what gets shown.
    case QNetworkReply::NoError:
        return QStringLiteral("unknown");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("certificate");
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("network");
    // Cancelled by the cap on the answer's size: an answer nobody can use.
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("answer");
    default:
        break;
    }
    // Every proxy error lies between these two values in Qt's numbering, so a failing proxy counts
    // as an unreachable network.
    if (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError)
        return QStringLiteral("network");
    // Other HTTP statuses: the service's own description may follow and say more.
    return httpStatus > 0 ? QStringLiteral("server") : QStringLiteral("unknown");
}

}
