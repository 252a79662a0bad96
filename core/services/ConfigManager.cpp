/*
 * Holds the game client's file name, read once by init from a JSON file, with a built-in name used
 * when the file or the key is missing.
 */
#include "ConfigManager.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

namespace Quillon {

namespace {
const QString defaultClientFilename = QStringLiteral("cm_client.exe");
}

ConfigManager &ConfigManager::instance()
{
    static ConfigManager manager;
    return manager;
}

void ConfigManager::init(const QString &filePath)
{
    qInfo() << "ConfigManager: init.";
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "   Using default values.";
        useDefaultValues();
        return;
    }
    qInfo() << "   Using file with configs.";
    // Unparsable JSON gives an empty object, so the default applies. A key that is present but not
    // a string becomes empty text.
    initValues(QJsonDocument::fromJson(file.readAll()).object());
}

QString ConfigManager::clientFilename() const
{
    return _clientFilename;
}

void ConfigManager::initValues(const QJsonObject &json)
{
    const QJsonValue clientFilename = json.value(QStringLiteral("client_filename"));
    if (clientFilename.isUndefined())
        useDefaultValues();
    else
        _clientFilename = clientFilename.toString();
}

void ConfigManager::useDefaultValues()
{
    _clientFilename = defaultClientFilename;
}

}
