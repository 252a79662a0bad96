#include "BuiltinCertificate.h"
#include "services/CoreLogging.h"

#include "BuildConfig.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <future>


namespace {

// The built-in certificate in PEM once it is checked; empty when none is trusted. It becomes a
// QSslCertificate only when a handshake asks for it, so Qt's TLS set-up (its OpenSSL, its
// ciphers, the system's authorities) waits for the first secure connection.
std::shared_future<QByteArray> &checkedPem()
{
    static std::shared_future<QByteArray> pem;
    return pem;
}

QByteArray enabledPem()
{
    const std::shared_future<QByteArray> &pem = checkedPem();
    return pem.valid() ? pem.get() : QByteArray();
}

QSslCertificate enabledCertificate()
{
    const QByteArray pem = enabledPem();
    return pem.isEmpty() ? QSslCertificate() : QSslCertificate(pem, QSsl::Pem);
}

// One certificate, and a leaf: basic constraints present and CA:FALSE. Without basic
// constraints OpenSSL may take a self-signed certificate for an authority.
bool isSingleLeafPem(const QByteArray &pem)
{
    BIO *input = BIO_new_mem_buf(pem.constData(), pem.size());
    if (!input)
        return false;
    X509 *first = PEM_read_bio_X509(input, nullptr, nullptr, nullptr);
    X509 *second = first ? PEM_read_bio_X509(input, nullptr, nullptr, nullptr) : nullptr;
    ERR_clear_error();
    BIO_free(input);
    bool leaf = false;
    if (first && !second) {
        const uint32_t flags = X509_get_extension_flags(first);
        leaf = (flags & EXFLAG_BCONS) && !(flags & EXFLAG_CA) && !(flags & EXFLAG_INVALID);
    }
    X509_free(first);
    X509_free(second);
    return leaf;
}

}

bool BuiltinCertificate::isLeaf(const QSslCertificate &certificate)
{
    return !certificate.isNull() && isSingleLeafPem(certificate.toPem());
}

void BuiltinCertificate::enable()
{
    // Checked on a thread of its own: reading a certificate first sets up OpenSSL's decoders,
    // milliseconds that the first window need not wait for. Whoever needs the answer waits.
    checkedPem() = std::async(std::launch::async, [] {
                       if (isSingleLeafPem(BuildConfig::builtinCertificatePem))
                           return BuildConfig::builtinCertificatePem;
                       qCWarning(lcCertificate) << "The built-in certificate is not a single server certificate (CA:FALSE);"
                                                << "it is not trusted.";
                       return QByteArray();
                   }).share();
}

bool BuiltinCertificate::isEnabled()
{
    return !enabledPem().isEmpty();
}

bool BuiltinCertificate::acceptsHandshake(const QSslCertificate &peerCertificate, const QList<QSslError> &errors,
                                          const QSslCertificate &builtin)
{
    if (builtin.isNull() || peerCertificate.isNull() || peerCertificate != builtin || errors.isEmpty())
        return false;
    for (const QSslError &error : errors) {
        switch (error.error()) {
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            break;
        default:
            // Expired, for another host, revoked, ...: as for any other certificate.
            return false;
        }
    }
    return true;
}

void BuiltinCertificate::trustOn(QNetworkAccessManager &manager)
{
    QObject::connect(&manager, &QNetworkAccessManager::sslErrors, &manager,
                     [](QNetworkReply *reply, const QList<QSslError> &errors) {
                         if (acceptsHandshake(reply->sslConfiguration().peerCertificate(), errors, enabledCertificate()))
                             reply->ignoreSslErrors(errors);
                     });
}
