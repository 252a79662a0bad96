#pragma once

#include "orvcore_export.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Quillon {

// The service addresses and web links of "api_constants.json". Address templates get the
// project identifier and, where the service is localised, the interface language filled in.
class ORVCORE_EXPORT UrlsManager : public QObject
{
    Q_OBJECT
public:
    static UrlsManager &instance();

    bool init(const QString &filePath);

    Q_INVOKABLE QString launcherUpdateUrl() const;
    Q_INVOKABLE QString socialNetworksListUrl() const;
    Q_INVOKABLE QString loginUrl() const;
    Q_INVOKABLE QString bannerNewsUrl() const;
    Q_INVOKABLE QString listNewsUrl() const;
    Q_INVOKABLE QString adsBannersUrl() const;
    Q_INVOKABLE QString linkHome() const;
    Q_INVOKABLE QString linkFaq() const;
    Q_INVOKABLE QString linkForums() const;
    Q_INVOKABLE QString linkRestorePass() const;
    Q_INVOKABLE QString linkCreateAccount() const;
    Q_INVOKABLE QString linkSupport() const;
    Q_INVOKABLE QString linkCommunity() const;
    // Where crash dumps are sent; empty when the file names no crash collection service.
    Q_INVOKABLE QString crashUploadUrl() const;

    // Hosts besides the login service's own that may serve its one-time login addresses
    // ("login_address_hosts", a list; empty when the file names none).
    QStringList loginAddressHosts() const;

private:
    UrlsManager() = default;

    QString projectAddress(const char *key) const;
    QString localisedAddress(const char *key) const;
    QString link(const char *key) const;

    QString _projectId;
    QJsonObject _json;
};

}
