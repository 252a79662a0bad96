/*
 * Reads the release service's JSON answer leniently and judges it with a fixed order of checks:
 * signature, expiry, rollback, stage, architecture, size and finally the archive address. The
 * first check that fails decides the verdict. The signed text is rebuilt from the parsed members,
 * so a member changed after signing fails verification. The archive address is outside the
 * signature and must match the service's own scheme, host and port or a listed download host.
 */
#include "selfupdate/ReleaseAnswer.h"

#include "selfupdate/ReleaseKey.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString hostAndPort(const QUrl &address)
{
    // A host Files.Host under https with no port gives files.host:443; an explicit port is kept,
    // so 8443 does not match 443.
    return address.host().toLower() + QLatin1Char(':')
        + QString::number(address.port(address.scheme() == QLatin1String("https") ? 443 : 80));
}

bool isHttp(const QUrl &address)
{
    // Requiring a host refuses relative paths and addresses with only a scheme.
    return address.isValid() && !address.host().isEmpty()
        && (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"));
}

}

ReleaseAnswer ReleaseAnswer::parse(const QByteArray &body)
{
    const QJsonObject build = QJsonDocument::fromJson(body).object().value(QStringLiteral("build")).toObject();
    ReleaseAnswer answer;
    answer.buildNumber = build.value(QStringLiteral("build_number")).toInt();
    answer.fileName = build.value(QStringLiteral("file_name")).toString();
    // A missing size reads as -1, which check() refuses as BadSize.
    answer.size = qint64(build.value(QStringLiteral("size")).toDouble(-1));
    // Lowercased so that an uppercase hash compares equal to the lowercase hex of the computed
    // digest.
    answer.sha256Hex = build.value(QStringLiteral("sha256")).toString().toLatin1().toLower();
    answer.expires = build.value(QStringLiteral("expires")).toString();
    answer.stage = build.value(QStringLiteral("stage")).toString();
    answer.architecture = build.value(QStringLiteral("architecture")).toString();
    // Invalid base64 yields an empty array, which verify refuses because it is not 64 bytes.
    answer.signature = QByteArray::fromBase64(build.value(QStringLiteral("signature")).toString().toLatin1(),
                                              QByteArray::AbortOnBase64DecodingErrors);
    return answer;
}

QByteArray ReleaseAnswer::signedMessage() const
{
    // One member a line, in a fixed order, so that signer and launcher agree byte for byte.
    QByteArray message = "orv-launcher-release\n";
    message += "build_number=" + QByteArray::number(buildNumber) + '\n';
    message += "size=" + QByteArray::number(size) + '\n';
    message += "sha256=" + sha256Hex + '\n';
    message += "expires=" + expires.toUtf8() + '\n';
    message += "stage=" + stage.toUtf8() + '\n';
    message += "architecture=" + architecture.toUtf8() + '\n';
    return message;
}

ReleaseAnswer::Verdict ReleaseAnswer::check(const ReleaseKey &key, const QDateTime &now, int highestVerifiedBuild,
                                            const QString &ownStage, const QString &ownArchitecture,
                                            const QUrl &serviceAddress, const QStringList &downloadHosts) const
{
    // The signature comes first so that no unsigned value decides a verdict; 64 characters is the
    // full hex of a SHA-256.
    if (!key.verify(signedMessage(), signature) || sha256Hex.size() != 64)
        return Verdict::BadSignature;
    const QDateTime expiry = QDateTime::fromString(expires, Qt::ISODate);
    // An empty or malformed expiry is invalid and counts as expired, and so does an expiry equal
    // to now.
    if (!expiry.isValid() || expiry <= now)
        return Verdict::Expired;
    // An equal build passes, so the same release can be fetched again.
    if (buildNumber < highestVerifiedBuild)
        return Verdict::Rollback;
    if (!stage.isEmpty() && stage != ownStage)
        return Verdict::WrongStage;
    if (architecture != ownArchitecture)
        return Verdict::WrongArchitecture;
    if (size <= 0)
        return Verdict::BadSize;
    const QUrl archive(fileName, QUrl::StrictMode);
    if (!isHttp(archive) || !archive.userInfo().isEmpty())
        return Verdict::BadAddress;
    // The archive may sit where the answer came from, with the same scheme, host and port.
    bool allowed = isHttp(serviceAddress) && archive.scheme() == serviceAddress.scheme()
        && hostAndPort(archive) == hostAndPort(serviceAddress);
    for (const QString &host : downloadHosts) {
        // A listed host without a port stands for the scheme's usual one.
        const QUrl listed(archive.scheme() + QStringLiteral("://") + host);
        allowed = allowed || (listed.isValid() && hostAndPort(archive) == hostAndPort(listed));
    }
    return allowed ? Verdict::Accepted : Verdict::BadAddress;
}

QString ReleaseAnswer::describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Accepted:
        return QStringLiteral("accepted");
    case Verdict::BadSignature:
        return QStringLiteral("missing or invalid signature");
    case Verdict::Expired:
        return QStringLiteral("expired or without an expiry time");
    case Verdict::Rollback:
        return QStringLiteral("older than a build accepted before");
    case Verdict::WrongStage:
        return QStringLiteral("signed for another stage");
    case Verdict::WrongArchitecture:
        return QStringLiteral("signed for another architecture");
    case Verdict::BadAddress:
        return QStringLiteral("archive address not allowed");
    case Verdict::BadSize:
        return QStringLiteral("archive size missing");
    }
    // Reached only for values outside the enumeration.
    return QString();
}
