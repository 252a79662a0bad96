/*
 * Keeps the launcher's settings in an INI file named by a relative path, through one QSettings
 * object behind instance(). Most setters go through store, which syncs after each write. The test
 * flags, custom version and stage live only in memory for this run. The login token is sealed for
 * the user by the platform layer before it is stored. Constructing the singleton adopts a
 * preinstalled game path once.
 */
#include "Settings.h"

#include "platform/DataProtection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace Quillon {

namespace {
// These are the key names as written in the file. Renaming one leaves values saved under the old
// key unread.
const QString tokenKey = QStringLiteral("TOKEN");
const QString rememberMeKey = QStringLiteral("REMEMBER_ME");
const QString loginKey = QStringLiteral("LOGIN");
const QString p2pKey = QStringLiteral("P2P_CONNECTION");
const QString portKey = QStringLiteral("PORT");
const QString fullScreenKey = QStringLiteral("FULL_SCREEN_MODE");
const QString gamePathKey = QStringLiteral("GAME_PATH");
const QString languageKey = QStringLiteral("LANGUAGE");
const QString gameInstalledKey = QStringLiteral("GAME_INSTALLED");
const QString preinstalledGameKey = QStringLiteral("PREINSTALLED_GAME");
const QString unfinishedJobKey = QStringLiteral("UNFINISHED_JOB");
const QString bandwidthLimitKey = QStringLiteral("BANDWIDTH_LIMIT");
const QString mainWindowGeometryKey = QStringLiteral("MAIN_WINDOW_GEOMETRY");
const QString mainWindowMaximizedKey = QStringLiteral("MAIN_WINDOW_MAXIMIZED");
const QString mainWindowScreenKey = QStringLiteral("MAIN_WINDOW_SCREEN");
const QString verifiedLauncherBuildKey = QStringLiteral("VERIFIED_LAUNCHER_BUILD");
}

Settings &Settings::instance()
{
    static Settings settings;
    return settings;
}

// Only the singleton reads launcher_settings.ini and checks for a preinstalled game. The other
// constructor uses organization and application names and skips that check.
Settings::Settings()
    : _settings(QStringLiteral("launcher_settings.ini"), QSettings::IniFormat)
{
    checkPreinstalledGame();
}

Settings::Settings(const QString &organization, const QString &application)
    : _settings(organization, application)
{
}

void Settings::store(const QString &key, const QVariant &value)
{
    // Synced at once, so each value is on disk as soon as its setter returns.
    _settings.setValue(key, value);
    _settings.sync();
}

void Settings::setToken(QString token)
{
    // The token opens the player's account: it is sealed for this user before it reaches
    // the disk. When it cannot be sealed it is not written at all, and this run keeps it in
    // memory so that the player can still play.
    _unsavedToken.clear();
    if (token.isEmpty()) {
        // An empty token clears the stored one.
        store(tokenKey, QString());
        return;
    }
    const std::optional<std::string> sealed = platform::protectForUser(token.toStdString());
    if (!sealed) {
        qWarning() << "Settings. The login token cannot be protected and is not saved:"
                   << QString::fromStdString(platform::lastDataProtectionError());
        // The stored value is emptied too, so token() cannot return an older sealed token.
        store(tokenKey, QString());
        _unsavedToken = token;
        return;
    }
    store(tokenKey, QString::fromStdString(*sealed));
}

QString Settings::token()
{
    const QString stored = _settings.value(tokenKey).toString();
    // The order of checks matters. An empty stored value with a kept in-memory token returns that
    // token. A value without the protected prefix is returned as it stands. Only a prefixed value
    // is unsealed, and a failure to unseal gives empty text.
    if (stored.isEmpty() && !_unsavedToken.isEmpty())
        return _unsavedToken;
    if (stored.isEmpty() || !stored.startsWith(QString::fromStdString(platform::protectedPrefix())))
        return stored;
    const std::optional<std::string> plain = platform::unprotectForUser(stored.toStdString());
    if (!plain) {
        qWarning() << "Settings. The saved login token cannot be read:"
                   << QString::fromStdString(platform::lastDataProtectionError());
        return QString();
    }
    return QString::fromStdString(*plain);
}

void Settings::setRememberMe(bool rememberMe)
{
    store(rememberMeKey, rememberMe);
}

bool Settings::rememberMe()
{
    return _settings.value(rememberMeKey, false).toBool();
}

void Settings::setLogin(QString login)
{
    store(loginKey, login);
}

QString Settings::login()
{
    return _settings.value(loginKey).toString();
}

void Settings::setP2pEnabled(bool p2p)
{
    store(p2pKey, p2p);
}

bool Settings::p2pEnabled()
{
    return _settings.value(p2pKey, true).toBool();
}

void Settings::setPort(int port)
{
    store(portKey, port);
}

int Settings::port()
{
    // This default is used only when the key is absent.
    return _settings.value(portKey, 6881).toInt();
}

void Settings::setFullScreenMode(bool fullScreenMode)
{
    store(fullScreenKey, fullScreenMode);
}

bool Settings::getFullScreenMode()
{
    return _settings.value(fullScreenKey, false).toBool();
}

QString Settings::gamePath()
{
    // The default is a relative path.
    return _settings.value(gamePathKey, QStringLiteral("orv")).toString();
}

void Settings::setGamePath(QString gamePath)
{
    store(gamePathKey, gamePath);
}

QString Settings::languageCode()
{
    return _settings.value(languageKey).toString();
}

void Settings::setLanguageCode(QString languageCode)
{
    store(languageKey, languageCode);
}

void Settings::setGameInstalled(bool gameInstalled)
{
    store(gameInstalledKey, gameInstalled);
}

bool Settings::gameInstalled()
{
    return _settings.value(gameInstalledKey, false).toBool();
}

int Settings::bandwidthLimit()
{
    // Negative values are read and written as 0, and an absent key also gives 0.
    return qMax(0, _settings.value(bandwidthLimitKey, 0).toInt());
}

void Settings::setBandwidthLimit(int kibPerSecond)
{
    store(bandwidthLimitKey, qMax(0, kibPerSecond));
}

QRect Settings::mainWindowGeometry()
{
    const QRect geometry = _settings.value(mainWindowGeometryKey).toRect();
    // A stored rectangle without a positive width and height reads as an empty one.
    return geometry.isValid() ? geometry : QRect();
}

void Settings::setMainWindowGeometry(const QRect &geometry)
{
    if (geometry.isValid()) {
        store(mainWindowGeometryKey, geometry);
        return;
    }
    // An empty place forgets the saved one: the window opens centred again.
    _settings.remove(mainWindowGeometryKey);
    _settings.sync();
}

bool Settings::mainWindowMaximized()
{
    return _settings.value(mainWindowMaximizedKey, false).toBool();
}

QString Settings::mainWindowScreen()
{
    // A screen name is reported only while the window is saved as maximized.
    return mainWindowMaximized() ? _settings.value(mainWindowScreenKey).toString() : QString();
}

void Settings::setMainWindowMaximized(bool maximized, const QString &screenName)
{
    // Both keys are set before a single sync. A window that is not maximized, or an empty screen
    // name, removes the saved screen.
    _settings.setValue(mainWindowMaximizedKey, maximized);
    if (maximized && !screenName.isEmpty())
        _settings.setValue(mainWindowScreenKey, screenName);
    else
        _settings.remove(mainWindowScreenKey);
    _settings.sync();
}

QVariantMap Settings::unfinishedJob()
{
    return _settings.value(unfinishedJobKey).toMap();
}

void Settings::setUnfinishedJob(const QVariantMap &job)
{
    // An empty job removes the key instead of storing an empty map.
    if (job.isEmpty()) {
        _settings.remove(unfinishedJobKey);
        _settings.sync();
        return;
    }
    store(unfinishedJobKey, job);
}

void Settings::setVerifiedLauncherBuild(int build)
{
    store(verifiedLauncherBuildKey, build);
}

int Settings::verifiedLauncherBuild()
{
    // Gives 0 when nothing has been recorded.
    return _settings.value(verifiedLauncherBuildKey, 0).toInt();
}

// The test flags, custom version and stage are never written to the file, so each start begins
// with their defaults.
void Settings::setTestMode(bool testMode)
{
    _testMode = testMode;
}

bool Settings::testMode() const
{
    return _testMode;
}

void Settings::setLauncherTestMode(bool launcherTestMode)
{
    _launcherTestMode = launcherTestMode;
}

bool Settings::launcherTestMode() const
{
    return _launcherTestMode;
}

void Settings::setCustomVersion(const QString &customVersion)
{
    _customVersion = customVersion;
}

QString Settings::customVersion() const
{
    return _customVersion;
}

void Settings::setStage(const QString &stage)
{
    _stage = stage;
}

QString Settings::stage() const
{
    return _stage;
}

QString Settings::rootPath()
{
    QString path = QCoreApplication::applicationDirPath();
    // The trailing '/' lets callers append names directly, as tempPath does.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString Settings::tempPath()
{
    const QString path = rootPath() + QStringLiteral("tmp/");
    // The result is ignored, because an existing folder is fine. Only one level is made, under the
    // program's folder.
    QDir().mkdir(path);
    return path;
}

// Runs from the singleton's constructor. A non-empty preinstalled path becomes the game folder
// unless a game is already installed with a non-empty path. In both of those cases the key is then
// removed, so the check acts once. An empty value leaves the key in place.
void Settings::checkPreinstalledGame()
{
    qInfo() << "Settings. Checking presinstalled game";
    if (!_settings.contains(preinstalledGameKey)) {
        qInfo() << "There isn't preinstalled game. Abort!";
        return;
    }
    qInfo() << "   Path to preinstalled game exists.";
    const QString preinstalledPath = _settings.value(preinstalledGameKey).toString();
    if (preinstalledPath.isEmpty()) {
        qInfo() << "   Preinstalled game path is empty. Abort!";
        return;
    }
    qInfo() << "Check current game path.";
    // gamePath() falls back to "orv", so it is empty only if an empty path was stored.
    if (gameInstalled() && !gamePath().isEmpty()) {
        qInfo() << "    Already have installed game. Remove preinstalled path from settings.";
        _settings.remove(preinstalledGameKey);
        _settings.sync();
        return;
    }
    // A relative path is resolved against the current folder. For example, "game" with current
    // folder "/opt/l" becomes "/opt/l/game".
    const QString absolutePath = QDir(preinstalledPath).absolutePath();
    setGameInstalled(true);
    setGamePath(absolutePath);
    _settings.remove(preinstalledGameKey);
    _settings.sync();
    qInfo() << "   Current game path: ";
    qInfo().noquote() << QStringLiteral("   ") + absolutePath;
}

}
