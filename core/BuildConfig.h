#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QString>

// Values fixed when the launcher is built; see cmake/OrvBuildConfig.cmake.
namespace BuildConfig {
ORVCORE_EXPORT extern const int buildNumber;
ORVCORE_EXPORT extern const QString versionText;
ORVCORE_EXPORT extern const QString platformTag;
ORVCORE_EXPORT extern const QByteArray builtinCertificatePem;
}
