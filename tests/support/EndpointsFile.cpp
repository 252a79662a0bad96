/*
 * Writes the constants as JSON, adding project_id "7" when it is missing, then loads the file
 * through UrlsManager.
 */
#include "EndpointsFile.h"

#include "services/UrlsManager.h"

#include <QFile>
#include <QJsonDocument>

bool useEndpointsFile(const QString &path, QJsonObject constants)
{
    if (!constants.contains(QStringLiteral("project_id")))
        constants.insert(QStringLiteral("project_id"), QStringLiteral("7"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(constants).toJson()) < 0)
        return false;
    file.close();
    // The result is UrlsManager's init result for the file just written.
    return Quillon::UrlsManager::instance().init(path);
}
