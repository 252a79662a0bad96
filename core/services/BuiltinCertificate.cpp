#include "BuiltinCertificate.h"
#include "services/CoreLogging.h"

#include "BuildConfig.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslCertificateExtension>


namespace {

QSslCertificate &enabledCertificate()
{
    static QSslCertificate certificate;
    return certificate;
}

}

bool BuiltinCertificate::isLeaf(const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return false;
    for (const QSslCertificateExtension &extension : certificate.extensions()) {
        if (extension.name() == QLatin1String("basicConstraints"))
            return !extension.value().toMap().value(QStringLiteral("ca")).toBool();
    }
    // Without basic constraints OpenSSL may take a self-signed certificate for an authority.
    return false;
}

bool BuiltinCertificate::enable()
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(BuildConfig::builtinCertificatePem, QSsl::Pem);
    if (certificates.size() != 1 || !isLeaf(certificates.first())) {
        qCWarning(lcCertificate) << "The built-in certificate is not a single server certificate (CA:FALSE);"
                                 << "it is not trusted.";
        enabledCertificate() = QSslCertificate();
        return false;
    }
    enabledCertificate() = certificates.first();
    return true;
}

bool BuiltinCertificate::isEnabled()
{
    return !enabledCertificate().isNull();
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
