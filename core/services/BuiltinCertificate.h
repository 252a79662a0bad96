#pragma once

#include "orvcore_export.h"

#include <QList>
#include <QSslCertificate>
#include <QSslError>

class QNetworkAccessManager;

// The login service's own TLS certificate, built into the launcher. It is trusted for
// itself alone: a server that presents exactly this certificate (for the host it was made
// for) is accepted, but it never vouches for any other certificate, so its key cannot sign
// one for another host. It is never added to the process-wide list of authorities.
class ORVCORE_EXPORT BuiltinCertificate
{
public:
    // Takes the built-in certificate into use; a certificate that is not a leaf (CA:FALSE)
    // is refused with a warning and trusts nothing. The check runs off the calling thread;
    // isEnabled and the handshakes wait for its answer.
    static void enable();
    static bool isEnabled();

    // Lets the manager's connections accept a server that presents the built-in certificate.
    static void trustOn(QNetworkAccessManager &manager);

    // Whether a handshake that failed with these errors may go on: the server's own
    // certificate is the built-in one and the only complaints are that nobody vouches for it.
    static bool acceptsHandshake(const QSslCertificate &peerCertificate, const QList<QSslError> &errors,
                                 const QSslCertificate &builtin);
    static bool isLeaf(const QSslCertificate &certificate);
};
