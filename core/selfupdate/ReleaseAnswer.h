#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

class ReleaseKey;

// The release service's answer about the latest launcher build, and the checks it must pass
// before the launcher downloads and runs what it names.
//
// {"build": {"build_number": 60, "file_name": "https://.../launcher-60.zip", "size": 1234,
//            "sha256": "<hex>", "expires": "2027-01-01T00:00:00Z", "stage": "",
//            "architecture": "x86", "signature": "<base64 Ed25519 over signedMessage()>"}}
//
// The archive address is not signed (the service may move its files); the archive itself is
// bound to the answer by its size and hash.
struct ORVCORE_EXPORT ReleaseAnswer {
    int buildNumber = 0;
    QString fileName;
    qint64 size = -1;
    QByteArray sha256Hex;
    QString expires;
    QString stage;
    QString architecture;
    QByteArray signature;

    enum class Verdict { Accepted, BadSignature, Expired, Rollback, WrongStage, WrongArchitecture, BadAddress, BadSize };

    // Lenient, like every answer the launcher reads: what is missing reads empty or zero.
    static ReleaseAnswer parse(const QByteArray &body);
    QByteArray signedMessage() const;

    // `stage` and `architecture` are this launcher's; an answer for the stage "" serves every stage.
    Verdict check(const ReleaseKey &key, const QDateTime &now, int highestVerifiedBuild, const QString &stage,
                  const QString &architecture, const QUrl &serviceAddress, const QStringList &downloadHosts) const;
    static QString describe(Verdict verdict);
};
