#include "ui/UIStyleManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

UIStyleManager &UIStyleManager::instance()
{
    static UIStyleManager manager;
    return manager;
}

UIStyleManager::UIStyleManager(QObject *parent)
    : UIStyleManager(QDir::current().absolutePath(), parent)
{
}

UIStyleManager::UIStyleManager(const QString &applicationFolder, QObject *parent)
    : QObject(parent)
    , _appDir(applicationFolder)
{
    if (!_appDir.endsWith(QLatin1Char('/')))
        _appDir += QLatin1Char('/');
}

void UIStyleManager::init(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "Cant open style json file: " << path;
        qInfo() << "Abort!";
    }
    // An unopened file reads as nothing, so a missing file leaves an empty style.
    _style = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

QVariant UIStyleManager::style() const
{
    return _style;
}

QString UIStyleManager::appDir() const
{
    return _appDir;
}

QString UIStyleManager::img(QString imgRelativePath) const
{
    // "file:/C:/Games/..." is a complete address for a drive path, but a POSIX folder
    // already starts with "/" and would turn its first folder into a host name.
    const QString scheme = _appDir.startsWith(QLatin1Char('/')) ? QStringLiteral("file://")
                                                                : QStringLiteral("file:/");
    return scheme + _appDir + imgRelativePath;
}
