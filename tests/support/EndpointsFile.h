#pragma once

#include <QJsonObject>
#include <QString>

// Writes an api_constants.json with the given members (project "7" unless given) and loads
// it into UrlsManager, as start-up does. False when the file cannot be written or loaded.
bool useEndpointsFile(const QString &path, QJsonObject constants);
