#pragma once

#include "selfupdate/ReleaseAnswer.h"

#include <QJsonObject>
#include <QString>

// Publishes a launcher release for the release service: packs a staged launcher folder into
// "launcher-<build>.zip" and records the signed release answer for one stage in the folder's
// "releases.json", which the stand-in release service serves.
class LauncherReleasePublisher
{
public:
    struct Options {
        QString stagedFolder;
        QString outputFolder;
        QString keyPath;  // PEM file of the Ed25519 release key
        int buildNumber = 0;
        QString stage;
        QString architecture;
        int validDays = 30;
    };

    static bool publish(const Options &options, QString *error);

    // Packs every file below `folder` (links are refused), keeping the executable bits.
    static bool pack(const QString &folder, const QString &archivePath, QString *error);
    // Fills answer.signature; false when the key cannot be read or used.
    static bool sign(ReleaseAnswer &answer, const QString &keyPath, QString *error);
    // The "build" member of the release answer.
    static QJsonObject toJson(const ReleaseAnswer &answer);
};
