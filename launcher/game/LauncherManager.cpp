#include "game/LauncherManager.h"

#include "BuildConfig.h"
#include "game/WonderLoader.h"
#include "platform/ExecutableName.h"
#include "services/ConfigManager.h"
#include "services/Settings.h"
#include "ui/LanguageTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcGame, "orv.game")

using Quillon::Settings;

namespace {
const QString defaultGameFolderName = QStringLiteral("game");
const QString fallbackLanguageCode = QStringLiteral("en");
}

LauncherManager &LauncherManager::instance()
{
    static LauncherManager manager;
    return manager;
}

LauncherManager::LauncherManager()
{
    LanguageTable::instance().fill();
    changeGameInstalled(Settings::instance().gameInstalled());
    WonderLoader::instance().initLibrary();
}

QString LauncherManager::emptyString() const
{
    return QString();
}

int LauncherManager::progress() const
{
    return _progress;
}

qlonglong LauncherManager::loadedSize() const
{
    return _loadedSize;
}

qlonglong LauncherManager::totalSize() const
{
    return _totalSize;
}

qlonglong LauncherManager::loadingSpeed() const
{
    return _loadingSpeed;
}

QString LauncherManager::phase() const
{
    return _phase;
}

bool LauncherManager::actionInProgress() const
{
    return _actionInProgress;
}

void LauncherManager::setActionInProgress(bool actionInProgress)
{
    changeActionInProgress(actionInProgress);
}

bool LauncherManager::gameInstalled() const
{
    return _gameInstalled;
}

QString LauncherManager::version() const
{
    const QString customVersion = Settings::instance().customVersion();
    return customVersion.isEmpty() ? BuildConfig::versionText : customVersion;
}

void LauncherManager::gemeIsUninstalled()
{
    // The uninstall finishes on a worker thread; the window must only hear of it on its own.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &LauncherManager::gemeIsUninstalled, Qt::QueuedConnection);
        return;
    }
    changeGameInstalled(false);
    Settings::instance().setGameInstalled(false);
}

void LauncherManager::logOut()
{
    WonderLoader::instance().stop();
    changePhase(QString());
    changeActionInProgress(false);
    Settings &settings = Settings::instance();
    settings.setLogin(QString());
    settings.setRememberMe(false);
}

void LauncherManager::startLoad(bool repair)
{
    if (!_loaderConnected) {
        WonderLoader &loader = WonderLoader::instance();
        connect(&loader, &WonderLoader::progress, this, &LauncherManager::onProgress, Qt::DirectConnection);
        connect(&loader, &WonderLoader::phaseChanged, this, &LauncherManager::onPhaseChanged, Qt::DirectConnection);
        connect(&loader, &WonderLoader::finished, this, &LauncherManager::onFinished, Qt::DirectConnection);
        connect(&loader, &WonderLoader::error, this, &LauncherManager::onError, Qt::DirectConnection);
        _loaderConnected = true;
    }
    changeActionInProgress(true);
    WonderLoader::instance().sendUpdate(repair);
}

void LauncherManager::resumeLoad()
{
    WonderLoader::instance().resume();
}

void LauncherManager::pauseLoad()
{
    WonderLoader::instance().pause();
}

void LauncherManager::stopLoad()
{
    WonderLoader::instance().stop();
    changePhase(QString());
}

QString LauncherManager::defaultGamePath()
{
    QDir workingFolder = QDir::current();
    if (!workingFolder.exists(defaultGameFolderName))
        workingFolder.mkdir(defaultGameFolderName);
    return workingFolder.absoluteFilePath(defaultGameFolderName);
}

void LauncherManager::setGamePath(QString gamePath)
{
    if (!QFileInfo::exists(gamePath))
        QDir().mkpath(gamePath);
    Settings::instance().setGamePath(gamePath);
}

void LauncherManager::setGameFilePath(QString gameFilePath)
{
    changeGameInstalled(true);
    Settings &settings = Settings::instance();
    settings.setGamePath(QFileInfo(gameFilePath).absolutePath());
    settings.setGameInstalled(true);
}

bool LauncherManager::locateGame(QString gamePath)
{
    // A file, not merely a path: an empty client name would otherwise name the folder itself.
    return QFileInfo(QDir(gamePath).absoluteFilePath(clientFileName())).isFile();
}

void LauncherManager::startGame()
{
    Settings &settings = Settings::instance();
    const QString clientPath = QDir(settings.gamePath()).absoluteFilePath(clientFileName());
    if (!QFileInfo(clientPath).isFile()) {
        qCDebug(lcGame) << "Game client file isn't exists! Abort!";
        emit gameStartFailed(clientPath);
        return;
    }

    QString languageCode = settings.languageCode();
    if (languageCode.isEmpty())
        languageCode = fallbackLanguageCode;
    const QStringList arguments = {
        QStringLiteral("-Login"), settings.login(),
        QStringLiteral("-Token"), settings.token(),
        QStringLiteral("-lang"), languageCode,
        settings.getFullScreenMode() ? QStringLiteral("-fullscreen") : QStringLiteral("-windowed"),
    };
    QStringList loggedArguments = arguments;
    loggedArguments.removeAt(arguments.indexOf(QStringLiteral("-Token")) + 1);

    qCDebug(lcGame) << "Start game:";
    qCDebug(lcGame) << "Game file:" << clientPath;
    qCDebug(lcGame) << "Args:" << loggedArguments;
    if (!QProcess::startDetached(clientPath, arguments)) {
        // Quitting now would leave the player with neither the game nor the launcher.
        qCWarning(lcGame) << "Game client could not be started:" << clientPath;
        emit gameStartFailed(clientPath);
        return;
    }
    QCoreApplication::quit();
}

void LauncherManager::setAppLanguage(QString code)
{
    Settings &settings = Settings::instance();
    if (code.isEmpty())
        _languageCode = settings.languageCode();
    if (_languageCode.isEmpty()) {
        _languageCode = LanguageTable::systemLanguageCode();
        settings.setLanguageCode(_languageCode);
    }
    if (!code.isEmpty() && code != _languageCode) {
        _languageCode = code;
        settings.setLanguageCode(_languageCode);
    }
    LanguageTable::instance().setLanguage(_languageCode);
    emit emptyStringChanged(QString());
}

QVariant LauncherManager::languageList()
{
    QVariantList list;
    for (const auto &language : LanguageTable::instance().languages()) {
        QVariantMap entry;
        entry.insert(QStringLiteral("name"), language.first);
        entry.insert(QStringLiteral("code"), language.second);
        list.append(entry);
    }
    return list;
}

bool LauncherManager::steamAutoLogin()
{
    return _steamAutoLogin;
}

void LauncherManager::setAutolaunch(bool autolaunch)
{
    _autolaunch = autolaunch;
}

void LauncherManager::setSteamAutoLogin(bool steamAutoLogin)
{
    _steamAutoLogin = steamAutoLogin;
}

QString LauncherManager::clientFileName()
{
    const QString configured = Quillon::ConfigManager::instance().clientFilename();
    return QString::fromStdString(platform::executableFileName(configured.toStdString()));
}

void LauncherManager::onProgress(qlonglong done, qlonglong total, qlonglong totalSpeed)
{
    _progress = total == 0 ? 0 : static_cast<int>(done * 100 / total);
    _loadedSize = done;
    _totalSize = total;
    _loadingSpeed = totalSpeed;
    emit progressChanged(_progress);
    emit loadedSizeChanged(_loadedSize);
    emit totalSizeChanged(_totalSize);
    emit loadingSpeedChanged(_loadingSpeed);
}

void LauncherManager::onPhaseChanged(const QString &phase)
{
    qCDebug(lcGame) << "[LauncherManager] Phase:" << phase;
    changePhase(phase);
}

void LauncherManager::onFinished()
{
    qCDebug(lcGame) << "[LauncherManager] Finished!";
    if (_autolaunch) {
        startGame();
        return;
    }
    changeActionInProgress(false);
    changeGameInstalled(true);
    Settings::instance().setGameInstalled(true);
    emit loadingFinished();
}

void LauncherManager::onError(const QString &message)
{
    changeActionInProgress(false);
    emit loadingFailed(message);
}

void LauncherManager::changePhase(const QString &phase)
{
    _phase = phase;
    emit phaseChanged(_phase);
}

void LauncherManager::changeActionInProgress(bool actionInProgress)
{
    _actionInProgress = actionInProgress;
    emit actionInProgressChanged(_actionInProgress);
}

void LauncherManager::changeGameInstalled(bool gameInstalled)
{
    _gameInstalled = gameInstalled;
    emit gameInstalledChanged(_gameInstalled);
}
