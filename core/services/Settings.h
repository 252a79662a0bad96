#pragma once

#include "orvcore_export.h"

#include <QObject>
#include <QRect>
#include <QSettings>
#include <QVariantMap>
#include <QString>

namespace Quillon {

// The launcher's persistent settings ("launcher_settings.ini" in the working folder) plus a
// few values that live only as long as the process. Every setter is on disk when it returns.
class ORVCORE_EXPORT Settings : public QObject
{
    Q_OBJECT
public:
    static Settings &instance();

    Settings();
    Settings(const QString &organization, const QString &application);

    Q_INVOKABLE void setToken(QString token);
    Q_INVOKABLE QString token();
    Q_INVOKABLE void setRememberMe(bool rememberMe);
    Q_INVOKABLE bool rememberMe();
    Q_INVOKABLE void setLogin(QString login);
    Q_INVOKABLE QString login();
    Q_INVOKABLE void setP2pEnabled(bool p2p);
    Q_INVOKABLE bool p2pEnabled();
    Q_INVOKABLE void setPort(int port);
    Q_INVOKABLE int port();
    Q_INVOKABLE void setFullScreenMode(bool fullScreenMode);
    Q_INVOKABLE bool getFullScreenMode();
    Q_INVOKABLE QString gamePath();
    Q_INVOKABLE void setGamePath(QString gamePath);
    Q_INVOKABLE QString languageCode();
    Q_INVOKABLE void setLanguageCode(QString languageCode);
    Q_INVOKABLE void setGameInstalled(bool gameInstalled);
    Q_INVOKABLE bool gameInstalled();

    // Download speed limit in KiB per second, 0 = none.
    Q_INVOKABLE int bandwidthLimit();
    Q_INVOKABLE void setBandwidthLimit(int kibPerSecond);

    // Where the player last left the main window (device-independent pixels); empty when
    // nothing was saved. Setting an empty rect forgets it.
    Q_INVOKABLE QRect mainWindowGeometry();
    Q_INVOKABLE void setMainWindowGeometry(const QRect &geometry);
    // Whether the player left the main window maximised, and the name of the screen it filled
    // then (empty when not maximised or not known). Its normal place stays in
    // mainWindowGeometry(), for when the player un-maximises it.
    Q_INVOKABLE bool mainWindowMaximized();
    Q_INVOKABLE QString mainWindowScreen();
    Q_INVOKABLE void setMainWindowMaximized(bool maximized, const QString &screenName = QString());

    // The launcher's record of a job that was started and has not completed (empty when none).
    QVariantMap unfinishedJob();
    void setUnfinishedJob(const QVariantMap &job);

    void setTestMode(bool testMode);
    bool testMode() const;
    void setLauncherTestMode(bool launcherTestMode);
    bool launcherTestMode() const;
    void setCustomVersion(const QString &customVersion);
    QString customVersion() const;
    // The highest launcher build whose signed release answer this launcher has accepted; an
    // answer naming a lower one is a rollback.
    void setVerifiedLauncherBuild(int build);
    int verifiedLauncherBuild();
    void setStage(const QString &stage);
    QString stage() const;

    static QString rootPath();
    static QString tempPath();

private:
    void store(const QString &key, const QVariant &value);
    void checkPreinstalledGame();

    QSettings _settings;
    bool _testMode = false;
    bool _launcherTestMode = false;
    QString _customVersion;
    QString _stage;
    QString _unsavedToken;
};

}
