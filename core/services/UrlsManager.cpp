/*
 * Loads one JSON object of service addresses and web links, then answers each named entry from it
 * in one of three ways: links come back as stored, project addresses get the project identifier in
 * their lowest-numbered marker, and localised addresses also get the Settings language code in the
 * next one. Both filled kinds go through fillMarkers, which ranks the markers by number. Lookups
 * read only what the last successful init stored; a key the file lacks gives an empty string.
 */
#include "UrlsManager.h"

#include "services/Settings.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace Quillon {

namespace {
// Fills the template's lowest-numbered %n markers with the values in order, as
// QString::arg does, but leaves a template without a marker untouched (and silent).
QString fillMarkers(const QString &templateText, const QStringList &values)
{
    // Matches %1 to %99; a lone % or %0 is left as text.
    static const QRegularExpression marker(QStringLiteral("%([1-9][0-9]?)"));
    QList<int> numbers;
    auto matches = marker.globalMatch(templateText);
    while (matches.hasNext()) {
        const int number = matches.next().captured(1).toInt();
        if (!numbers.contains(number))
            numbers.append(number);
    }
    // Sorting ranks markers by number rather than by place, so with values {A, B} the template
    // "%3/%1" becomes "B/A".
    std::sort(numbers.begin(), numbers.end());
    QString result;
    int last = 0;
    matches = marker.globalMatch(templateText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // A marker's value is chosen by its rank, so repeats of one number all get the same value.
        const int index = numbers.indexOf(match.captured(1).toInt());
        result += templateText.midRef(last, match.capturedStart() - last);
        // A marker ranked past the last value stays as written: "%1/%2" with one value X gives
        // "X/%2".
        result += index < values.size() ? values.at(index) : match.captured(0);
        last = match.capturedEnd();
    }
    // Appends the text after the last marker; with no marker at all this is the whole template.
    result += templateText.midRef(last);
    return result;
}
}

UrlsManager &UrlsManager::instance()
{
    static UrlsManager manager;
    return manager;
}

bool UrlsManager::init(const QString &filePath)
{
    qInfo() << "UrlsManager::init.";
    QFile file(filePath);
    // A failed open returns before _json is touched, so anything loaded earlier stays in use.
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "Can't open api_constants.json. Abort!";
        return false;
    }
    // Text that does not parse as a JSON object gives an empty object here, so the isEmpty check
    // below also catches malformed files.
    _json = QJsonDocument::fromJson(file.readAll()).object();
    _projectId = _json.value(QStringLiteral("project_id")).toString();
    file.close();
    if (_json.isEmpty()) {
        qInfo() << "Input json file is empty. Abort!";
        return false;
    }
    return true;
}

QString UrlsManager::projectAddress(const char *key) const
{
    return fillMarkers(_json.value(QLatin1String(key)).toString(), {_projectId});
}

QString UrlsManager::localisedAddress(const char *key) const
{
    // The language code is the second value, so it fills the second-lowest marker number in the
    // template.
    return fillMarkers(_json.value(QLatin1String(key)).toString(), {_projectId, Settings::instance().languageCode()});
}

QString UrlsManager::link(const char *key) const
{
    return _json.value(QLatin1String(key)).toString();
}

QString UrlsManager::launcherUpdateUrl() const { return projectAddress("launcher_update_url"); }
QString UrlsManager::socialNetworksListUrl() const { return projectAddress("social_network_list_url"); }
QString UrlsManager::loginUrl() const { return projectAddress("login_url"); }
QString UrlsManager::bannerNewsUrl() const { return localisedAddress("banner_news_url"); }
QString UrlsManager::listNewsUrl() const { return localisedAddress("list_news_url"); }
QString UrlsManager::adsBannersUrl() const { return localisedAddress("ads_banners_url"); }
QString UrlsManager::linkHome() const { return link("link_home"); }
QString UrlsManager::linkFaq() const { return link("link_faq"); }
QString UrlsManager::linkForums() const { return link("link_forums"); }
QString UrlsManager::linkRestorePass() const { return link("link_restore_pass"); }
QString UrlsManager::linkCreateAccount() const { return link("link_create_acc"); }
QString UrlsManager::linkSupport() const { return link("link_support"); }
QString UrlsManager::linkCommunity() const { return link("link_community"); }
QString UrlsManager::crashUploadUrl() const { return projectAddress("crash_upload_url"); }

QStringList UrlsManager::loginAddressHosts() const
{
    QStringList hosts;
    // A missing key or non-array value gives an empty array; non-string and empty entries are
    // dropped.
    for (const QJsonValue &host : _json.value(QLatin1String("login_address_hosts")).toArray()) {
        if (host.isString() && !host.toString().isEmpty())
            hosts.append(host.toString());
    }
    return hosts;
}

}
