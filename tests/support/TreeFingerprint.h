#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Every entry below a folder, links not followed: its kind, a link's target, a file's mode and
// bytes. Two fingerprints differ exactly when something below the folder was created, changed
// or deleted.
QMap<QString, QByteArray> treeFingerprint(const QString &folder);
