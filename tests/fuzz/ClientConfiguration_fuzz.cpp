// The endpoints file ("api_constants.json") and the client configuration ("config.json").
// Oracles: a plain link comes back exactly as the file has it; the client file name is the
// file's value, or the default when the key is missing.

#include "FuzzSupport.h"

#include "services/ConfigManager.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = fuzz::prepareIsolatedProcess() + "/input.json";
    static const bool languageSet = [] {
        // The settings file lies in the working folder when the store is first made: there,
        // make it in the private folder, then come back.
        char *previous = getcwd(nullptr, 0);
        fuzz::check(previous && chdir(fuzz::prepareIsolatedProcess().c_str()) == 0, "enter the private folder");
        Quillon::Settings::instance().setLanguageCode(QStringLiteral("en"));
        fuzz::check(chdir(previous) == 0, "come back to the working folder");
        free(previous);
        return true;
    }();
    (void)languageSet;
    fuzz::writeFile(path, data, size);
    const QString filePath = QString::fromStdString(path);
    const QJsonObject object
        = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size))).object();

    Quillon::UrlsManager &urls = Quillon::UrlsManager::instance();
    const bool loaded = urls.init(filePath);
    fuzz::check(loaded == !object.isEmpty(), "the endpoints load exactly when the file holds a non-empty object");
    for (const QString &address : {urls.launcherUpdateUrl(), urls.socialNetworksListUrl(), urls.loginUrl(),
                                   urls.bannerNewsUrl(), urls.listNewsUrl(), urls.adsBannersUrl()})
        (void)address.size();
    if (loaded) {
        fuzz::check(urls.linkHome() == object.value(QStringLiteral("link_home")).toString(), "link_home unchanged");
        fuzz::check(urls.linkSupport() == object.value(QStringLiteral("link_support")).toString(),
                    "link_support unchanged");
        if (object.value(QStringLiteral("launcher_update_url")).toString() == QStringLiteral("%1"))
            fuzz::check(urls.launcherUpdateUrl() == object.value(QStringLiteral("project_id")).toString(),
                        "a marker takes the project identifier, whatever it holds");
    }

    Quillon::ConfigManager &config = Quillon::ConfigManager::instance();
    config.init(filePath);
    const QJsonValue clientFilename = object.value(QStringLiteral("client_filename"));
    fuzz::check(config.clientFilename()
                    == (clientFilename.isUndefined() ? QStringLiteral("cm_client.exe") : clientFilename.toString()),
                "the client file name");
    return 0;
}
