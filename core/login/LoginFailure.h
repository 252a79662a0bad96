#pragma once

#include <QNetworkReply>
#include <QString>

namespace Quillon {

// What went wrong with a sign-in, as a word the interface turns into its own translated
// sentence: "credentials" (the service turned the login or password down), "server" (the
// service failed), "answer" (an answer the launcher cannot use), "network" (the service cannot
// be reached), "timeout", "certificate" (no trusted secure connection) and "unknown" (the
// service gave a reason of its own, which is then the detail to show).
class LoginFailure
{
public:
    static QString kind(QNetworkReply::NetworkError error, int httpStatus, bool timedOut);
};

}
