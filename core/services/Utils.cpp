/*
 * Builds the game folder's path under the executable's folder, and reads whole files, giving empty
 * data when one can't be opened.
 */
#include "Utils.h"

#include "services/Settings.h"

#include <QCoreApplication>
#include <QFile>

QString Utils::getGamePath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + Quillon::Settings::instance().gamePath();
}

QByteArray Utils::readFile(QString path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
