/*
 * Builds a news-service test environment. It turns on test-mode standard paths, applies an
 * isolated user to the process, makes a temporary folder the current directory and starts a
 * scripted HTTP server. It then writes an api_constants.json whose news, banner-news and
 * banner-group URL templates point at that server, and loads it into the UrlsManager singleton.
 * After setUp succeeds, answer scripts the reply for a path and requestsTo counts the recorded
 * requests whose path matches. peakMemoryBytes reads the process's VmHWM line from
 * /proc/self/status.
 */
#include "NewsServiceFixture.h"

#include "services/Settings.h"
#include "services/UrlsManager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

const QString NewsServiceFixture::newsPath = QStringLiteral("/projects/7/news");
const QString NewsServiceFixture::bannerNewsPath = QStringLiteral("/projects/7/banner_news");
const QString NewsServiceFixture::bannerGroupsPath = QStringLiteral("/projects/7/banner_groups");

bool NewsServiceFixture::setUp()
{
    QStandardPaths::setTestModeEnabled(true);
    // Each step returns false on failure so the caller can stop the case; the user environment is
    // applied only after it reports valid.
    if (!_user.isValid() || !_folder.isValid() || !_service.listenHttp())
        return false;
    _user.applyToCurrentProcess();
    if (!QDir::setCurrent(_folder.path()))
        return false;

    const QString base = _service.url(QString()).toString();
    QJsonObject constants;
    constants.insert(QStringLiteral("project_id"), QStringLiteral("7"));
    // The %1 and %2 placeholders are written into the file as they stand; the "/projects/7/..."
    // constants above match these templates with project_id 7.
    constants.insert(QStringLiteral("list_news_url"), base + QStringLiteral("/projects/%1/news?limit=50&locale=%2"));
    constants.insert(QStringLiteral("banner_news_url"), base + QStringLiteral("/projects/%1/banner_news?locale=%2"));
    constants.insert(QStringLiteral("ads_banners_url"), base + QStringLiteral("/projects/%1/banner_groups?locale=%2"));
    const QString path = _folder.filePath(QStringLiteral("api_constants.json"));
    QFile file(path);
    // A failed open or write returns false before UrlsManager is pointed at the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(constants).toJson()) < 0)
        return false;
    file.close();
    Quillon::Settings::instance().setLanguageCode(QStringLiteral("en"));
    return Quillon::UrlsManager::instance().init(path);
}

void NewsServiceFixture::answer(const QString &path, const QByteArray &json, int status)
{
    _service.setResponse(path, ScriptedHttpServer::jsonResponse(status, json));
}

int NewsServiceFixture::requestsTo(const QString &path) const
{
    int count = 0;
    for (const auto &request : _service.requests()) {
        if (request.path() == path)
            ++count;
    }
    return count;
}

qint64 NewsServiceFixture::peakMemoryBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}
