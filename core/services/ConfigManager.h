#pragma once

#include "orvcore_export.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace Quillon {

// The client configuration of "config.json": the file name of the game client.
class ORVCORE_EXPORT ConfigManager : public QObject
{
    Q_OBJECT
public:
    static ConfigManager &instance();

    void init(const QString &filePath);
    Q_INVOKABLE QString clientFilename() const;

private:
    ConfigManager() = default;
    void initValues(const QJsonObject &json);
    void useDefaultValues();

    QString _clientFilename;
};

}
