#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Values fixed when the launcher is built; see cmake/OrvBuildConfig.cmake.
namespace BuildConfig {
ORVCORE_EXPORT extern const int buildNumber;
ORVCORE_EXPORT extern const QString versionText;
ORVCORE_EXPORT extern const QString platformTag;
ORVCORE_EXPORT extern const QByteArray builtinCertificatePem;
// The architecture a release answer must name ("x86" in the Windows build).
ORVCORE_EXPORT extern const QString releaseArchitecture;
// Hex of the Ed25519 public key that launcher releases are signed with.
ORVCORE_EXPORT extern const QByteArray releasePublicKeyHex;
// Hosts besides the release service's own from which release archives may come.
ORVCORE_EXPORT extern const QStringList releaseDownloadHosts;
}
