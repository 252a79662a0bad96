/*
 * Holds the game-job state the window shows (progress figures, phase, paused, connection loss,
 * unfinished job, damaged game, installed build) and drives the WonderLoader singleton. The
 * loader's job signals are connected directly on the first start, so their handlers run on the
 * emitting thread. The running job is written to Settings as a record of kind, folder, paused,
 * phase, done and total, and read back for a matching folder so a relaunched launcher can show it
 * as unfinished. Keeping the computer awake follows actionInProgress and paused.
 */
#include "game/LauncherManager.h"
#include "LauncherLogging.h"

#include "BuildConfig.h"
#include "game/WonderLoader.h"
#include "platform/DesktopNotification.h"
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
#include <QThreadPool>
#include <QVariantList>
#include <QVariantMap>


using Quillon::Settings;

namespace {
// Folder under the working directory that proposedGamePath and defaultGamePath both point at.
const QString defaultGameFolderName = QStringLiteral("game");
const QString fallbackLanguageCode = QStringLiteral("en");
// How often the running job's figures are written down, for a launcher that is killed.
constexpr int saveFiguresEveryMs = 2000;
}

LauncherManager &LauncherManager::instance()
{
    // Function-local static: built on the first call, and the constructor's work happens then.
    static LauncherManager manager;
    return manager;
}

LauncherManager::LauncherManager()
{
    LanguageTable::instance().fill();
    changeGameInstalled(Settings::instance().gameInstalled());
    WonderLoader::instance().initLibrary();
    // Reads the saved record for the current folder, so a job cut short by a killed launcher shows
    // as unfinished with its last saved figures.
    restoreUnfinishedJob();
    // Whether a job left the game damaged is the library's to tell: asked once it is loaded,
    // after the first window is shown (no game is shown before then).
    connect(&WonderLoader::instance(), &WonderLoader::libraryLoaded, this, &LauncherManager::refreshGameDamaged);
    connect(&WonderLoader::instance(), &WonderLoader::installMeasured, this, &LauncherManager::installMeasured);
    connect(&WonderLoader::instance(), &WonderLoader::connectionChanged, this, &LauncherManager::onConnectionChanged);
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
    // A custom version from the settings replaces the built-in text whenever it is not empty.
    const QString customVersion = Settings::instance().customVersion();
    return customVersion.isEmpty() ? BuildConfig::versionText : customVersion;
}

bool LauncherManager::paused() const
{
    return _paused;
}

QString LauncherManager::unfinishedJob() const
{
    return _unfinishedJob;
}

bool LauncherManager::gameDamaged() const
{
    return _gameDamaged;
}

qlonglong LauncherManager::installedBuild() const
{
    return _installedBuild;
}

qlonglong LauncherManager::installedSize() const
{
    return _installedSize;
}

void LauncherManager::refreshInstalledBuild()
{
    // Both stay 0 when the game is not installed.
    qint64 build = 0;
    qint64 bytes = 0;
    if (_gameInstalled)
        WonderLoader::instance().installedBuild(Settings::instance().gamePath(), build, bytes);
    // Emits only on a real change, so the repeated refreshes from changeGameInstalled and
    // onFinished stay quiet.
    if (build == _installedBuild && bytes == _installedSize)
        return;
    _installedBuild = build;
    _installedSize = bytes;
    emit installedBuildChanged();
}

bool LauncherManager::connectionLost() const
{
    return _connectionLost;
}

int LauncherManager::reconnectAttempt() const
{
    return _reconnectAttempt;
}

int LauncherManager::reconnectAttempts() const
{
    return _reconnectAttempts;
}

void LauncherManager::gemeIsUninstalled()
{
    // The uninstall finishes on a worker thread; the window must only hear of it on its own.
    if (QThread::currentThread() != thread()) {
        // Re-posts itself to this object's thread; that second call passes the check and does the
        // work.
        QMetaObject::invokeMethod(this, &LauncherManager::gemeIsUninstalled, Qt::QueuedConnection);
        return;
    }
    changeGameInstalled(false);
    Settings::instance().setGameInstalled(false);
}

void LauncherManager::logOut()
{
    WonderLoader::instance().stop();
    // Saved only while a job runs, so the record keeps the latest figures for a resume after the
    // next login.
    if (_actionInProgress)
        saveUnfinishedJob();
    changePhase(QString());
    changeActionInProgress(false);
    refreshGameDamaged();
    Settings &settings = Settings::instance();
    settings.setLogin(QString());
    settings.setRememberMe(false);
}

void LauncherManager::startLoad(bool repair)
{
    // Connected once, on the first start, and kept for every later job; DirectConnection runs the
    // handlers immediately on the thread that emits.
    if (!_loaderConnected) {
        WonderLoader &loader = WonderLoader::instance();
        connect(&loader, &WonderLoader::progress, this, &LauncherManager::onProgress, Qt::DirectConnection);
        connect(&loader, &WonderLoader::phaseChanged, this, &LauncherManager::onPhaseChanged, Qt::DirectConnection);
        connect(&loader, &WonderLoader::finished, this, &LauncherManager::onFinished, Qt::DirectConnection);
        connect(&loader, &WonderLoader::error, this, &LauncherManager::onError, Qt::DirectConnection);
        _loaderConnected = true;
    }
    // The library refuses a second job; the window must not fall back to idle meanwhile.
    if (_actionInProgress) {
        qCWarning(lcGame) << "A job is already running; the new start was ignored.";
        return;
    }
    // Repair wins over the installed state; otherwise an installed game gives update and a missing
    // one gives install.
    const QString job = repair ? QStringLiteral("repair") : _gameInstalled ? QStringLiteral("update") : QStringLiteral("install");
    // A resumed job goes on from the figures of the earlier run until the library reports.
    if (_unfinishedJob != job) {
        _progress = 0;
        _loadedSize = _totalSize = 0;
    }
    _loadingSpeed = 0;
    changeUnfinishedJob(job);
    changePaused(false);
    changeConnectionLost(false);
    changeActionInProgress(true);
    // Written before the library is asked to start, so a launcher killed right away still finds
    // the record.
    saveUnfinishedJob();
    _sinceSaved.start();
    // Starts the clock that jobSeconds() reads.
    _sinceJobStart.start();
    WonderLoader::instance().sendUpdate(repair);
}

void LauncherManager::resumeLoad()
{
    WonderLoader::instance().resume();
    // The library is told to resume even with no job running; the shown state changes only for a
    // running job.
    if (_actionInProgress) {
        changePaused(false);
        saveUnfinishedJob();
    }
}

void LauncherManager::pauseLoad()
{
    WonderLoader::instance().pause();
    if (_actionInProgress) {
        changePaused(true);
        // A paused job shows no lost connection.
        changeConnectionLost(false);
        saveUnfinishedJob();
    }
}

void LauncherManager::stopLoad()
{
    WonderLoader::instance().stop();
    if (_actionInProgress)
        saveUnfinishedJob();
    changePhase(QString());
    changeConnectionLost(false);
    // The job ends here, so what it may have left behind counts at once.
    refreshGameDamaged();
}

QString LauncherManager::proposedGamePath() const
{
    return QDir::current().absoluteFilePath(defaultGameFolderName);
}

bool LauncherManager::folderExists(QString path) const
{
    // An empty path counts as no folder.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool LauncherManager::isConnectionFailure(QString errorMsg) const
{
    // The library's wording for a server it cannot reach or that stopped answering.
    static const QStringList signs = {
        QStringLiteral("Cannot reach the content server"),
        QStringLiteral("Couldn't connect"),
        QStringLiteral("Could not resolve"),
        QStringLiteral("Couldn't resolve"),
        QStringLiteral("Timeout was reached"),
        QStringLiteral("failed to receive"),
        QStringLiteral("Failure when receiving"),
    };
    // A lost connection counts as a failure too; the other phrases match case-insensitively
    // anywhere in the message.
    if (isConnectionLoss(errorMsg))
        return true;
    for (const QString &sign : signs) {
        if (errorMsg.contains(sign, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool LauncherManager::isConnectionLoss(QString errorMsg) const
{
    return errorMsg.contains(QStringLiteral("connection to the content server was lost"), Qt::CaseInsensitive);
}

void LauncherManager::notifyDesktop(QString title, QString text)
{
    // Runs on the global thread pool so the caller's thread never waits for the notification;
    // title and text are captured by value because the task may run after this returns.
    QThreadPool::globalInstance()->start([title, text] {
        platform::showDesktopNotification("Orv Launcher", title.toStdString(), text.toStdString());
    });
}

void LauncherManager::measureInstall(QString folder)
{
    // Blank or whitespace-only folders are ignored; the folder is passed trimmed.
    if (!folder.trimmed().isEmpty())
        WonderLoader::instance().measureInstall(folder.trimmed());
}

int LauncherManager::jobSeconds() const
{
    // Whole seconds since the last startLoad, e.g. 12500 ms gives 12; 0 before any job has
    // started.
    return _sinceJobStart.isValid() ? int(_sinceJobStart.elapsed() / 1000) : 0;
}

QString LauncherManager::defaultGamePath()
{
    QDir workingFolder = QDir::current();
    // Creates the folder when missing; the path is returned even when mkdir fails.
    if (!workingFolder.exists(defaultGameFolderName))
        workingFolder.mkdir(defaultGameFolderName);
    return workingFolder.absoluteFilePath(defaultGameFolderName);
}

void LauncherManager::setGamePath(QString gamePath)
{
    // mkpath also creates every missing parent folder.
    if (!QFileInfo::exists(gamePath))
        QDir().mkpath(gamePath);
    Settings::instance().setGamePath(gamePath);
    // The unfinished record belongs to a folder, so a new folder re-reads it; restoreUnfinishedJob
    // does nothing while a job runs.
    restoreUnfinishedJob();
    refreshGameDamaged();
}

void LauncherManager::setGameFilePath(QString gameFilePath)
{
    changeGameInstalled(true);
    Settings &settings = Settings::instance();
    // The game folder is the folder that contains the chosen client file.
    settings.setGamePath(QFileInfo(gameFilePath).absolutePath());
    settings.setGameInstalled(true);
    restoreUnfinishedJob();
    refreshGameDamaged();
}

bool LauncherManager::locateGame(QString gamePath)
{
    // A file, not merely a path: an empty client name would otherwise name the folder itself.
    return QFileInfo(QDir(gamePath).absoluteFilePath(clientFileName())).isFile();
}

QString LauncherManager::clientPath() const
{
    return QDir(Settings::instance().gamePath()).absoluteFilePath(clientFileName());
}

void LauncherManager::startGame()
{
    Settings &settings = Settings::instance();
    const QString clientPath = this->clientPath();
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
    // By position: a login that reads "-Token" must not move the token into the log.
    constexpr int tokenPosition = 3;
    // Index 3 is the value after -Token (0 -Login, 1 login, 2 -Token), so the logged list keeps
    // the -Token flag but drops the token itself.
    QStringList loggedArguments = arguments;
    loggedArguments.removeAt(tokenPosition);

    qCDebug(lcGame) << "Start game:";
    qCDebug(lcGame) << "Game file:" << clientPath;
    qCDebug(lcGame) << "Args:" << loggedArguments;
    if (!QProcess::startDetached(clientPath, arguments)) {
        // Quitting now would leave the player with neither the game nor the launcher.
        qCWarning(lcGame) << "Game client could not be started:" << clientPath;
        emit gameStartFailed(clientPath);
        return;
    }
    // Reached only after the client has started.
    QCoreApplication::quit();
}

void LauncherManager::setAppLanguage(QString code)
{
    Settings &settings = Settings::instance();
    // An empty code takes the stored language; if that is empty too, the system language is used
    // and stored. A non-empty code that differs from the current one replaces it and is stored.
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
    // Emitted after the switch so that bindings reading emptyString() are notified of the new
    // language.
    emit emptyStringChanged(QString());
}

QVariant LauncherManager::languageList()
{
    QVariantList list;
    for (const auto &language : LanguageTable::instance().languages()) {
        QVariantMap entry;
        // Each language is a pair: first the display name, second the code.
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
    // Percent by integer division, e.g. 750 of 1000 gives 75; a total of 0 gives 0 rather than
    // dividing by zero.
    _progress = total == 0 ? 0 : static_cast<int>(done * 100 / total);
    _loadedSize = done;
    _totalSize = total;
    // Reconnecting, the speed of the moments before is no figure to show.
    _loadingSpeed = _connectionLost ? 0 : totalSpeed;
    emit progressChanged(_progress);
    emit loadedSizeChanged(_loadedSize);
    emit totalSizeChanged(_totalSize);
    emit loadingSpeedChanged(_loadingSpeed);
    // The record is rewritten at most once per two seconds of progress reports, and only while a
    // job runs.
    if (_actionInProgress && _sinceSaved.isValid() && _sinceSaved.elapsed() >= saveFiguresEveryMs)
        saveUnfinishedJob();
}

void LauncherManager::onPhaseChanged(const QString &phase)
{
    qCDebug(lcGame) << "[LauncherManager] Phase:" << phase;
    // A new phase means the library is working again, so any connection-loss state clears.
    changeConnectionLost(false);
    changePhase(phase);
}

void LauncherManager::onFinished()
{
    qCDebug(lcGame) << "[LauncherManager] Finished!";
    changeConnectionLost(false);
    changePaused(false);
    changeUnfinishedJob(QString());
    // The saved record is cleared too, so the next launch restores nothing.
    Settings::instance().setUnfinishedJob({});
    refreshGameDamaged();
    refreshInstalledBuild();
    const bool clientThere = QFileInfo(clientPath()).isFile();
    // With autolaunch and the client present, the game starts at once and a successful start quits
    // the application.
    if (_autolaunch && clientThere) {
        startGame();
        return;
    }
    changeActionInProgress(false);
    changeGameInstalled(true);
    Settings::instance().setGameInstalled(true);
    emit loadingFinished();
    // Without its client the game cannot start: the window says so instead of staying busy.
    if (_autolaunch)
        startGame();
}

void LauncherManager::onError(const QString &message)
{
    changeConnectionLost(false);
    // Saved before actionInProgress drops, so the failed job can be resumed later with its
    // figures.
    saveUnfinishedJob();
    changePaused(false);
    changeActionInProgress(false);
    refreshGameDamaged();
    emit loadingFailed(message);
}

void LauncherManager::onConnectionChanged(bool lost, int attempt, int maxAttempts)
{
    // A report that overtook the job's end (or a pause) says nothing about what is shown now.
    changeConnectionLost(lost && _actionInProgress && !_paused, attempt, maxAttempts);
    // Zeroes the shown speed at once rather than waiting for the next progress report.
    if (_connectionLost && _loadingSpeed != 0) {
        _loadingSpeed = 0;
        emit loadingSpeedChanged(_loadingSpeed);
    }
}

void LauncherManager::restoreUnfinishedJob()
{
    if (_actionInProgress)
        return;
    const QVariantMap job = Settings::instance().unfinishedJob();
    // A record of another folder (or of none) is no unfinished job of this one.
    if (job.value(QStringLiteral("folder")).toString() != Settings::instance().gamePath()) {
        changeUnfinishedJob(QString());
        changePaused(false);
        return;
    }
    _loadedSize = job.value(QStringLiteral("done")).toLongLong();
    _totalSize = job.value(QStringLiteral("total")).toLongLong();
    // Percent computed from the saved figures as in onProgress, with 0 for a missing or zero
    // total.
    _progress = _totalSize > 0 ? static_cast<int>(_loadedSize * 100 / _totalSize) : 0;
    _loadingSpeed = 0;
    emit progressChanged(_progress);
    emit loadedSizeChanged(_loadedSize);
    emit totalSizeChanged(_totalSize);
    emit loadingSpeedChanged(_loadingSpeed);
    changePhase(job.value(QStringLiteral("phase")).toString());
    changePaused(job.value(QStringLiteral("paused")).toBool());
    changeUnfinishedJob(job.value(QStringLiteral("kind")).toString());
}

void LauncherManager::saveUnfinishedJob()
{
    // Without a job kind nothing is written, so calls after onFinished cleared it leave the
    // settings alone.
    if (_unfinishedJob.isEmpty())
        return;
    // Restarts the two-second interval that onProgress checks before saving again.
    _sinceSaved.start();
    Settings::instance().setUnfinishedJob({
        {QStringLiteral("kind"), _unfinishedJob},
        {QStringLiteral("folder"), Settings::instance().gamePath()},
        {QStringLiteral("paused"), _paused},
        {QStringLiteral("phase"), _phase},
        {QStringLiteral("done"), _loadedSize},
        {QStringLiteral("total"), _totalSize},
    });
}

void LauncherManager::refreshGameDamaged()
{
    // Asks the library, through WonderLoader, whether the current folder holds an interrupted job;
    // emits only on a change.
    const bool damaged = WonderLoader::instance().interruptedJob(Settings::instance().gamePath());
    if (damaged == _gameDamaged)
        return;
    _gameDamaged = damaged;
    emit gameDamagedChanged(_gameDamaged);
}

void LauncherManager::changePaused(bool paused)
{
    if (paused == _paused)
        return;
    _paused = paused;
    // The paused state decides whether the computer is kept awake, so it is re-evaluated on every
    // change.
    updateSleepInhibition();
    emit pausedChanged(_paused);
}

void LauncherManager::updateSleepInhibition()
{
    // A running job keeps the computer awake; a paused or ended one lets it sleep again.
    if (_actionInProgress && !_paused)
        _sleepInhibitor.inhibit("Orv Launcher", "Downloading the game");
    else
        _sleepInhibitor.release();
}

void LauncherManager::changeUnfinishedJob(const QString &job)
{
    if (job == _unfinishedJob)
        return;
    _unfinishedJob = job;
    emit unfinishedJobChanged(_unfinishedJob);
}

void LauncherManager::changeConnectionLost(bool connectionLost, int attempt, int maxAttempts)
{
    // Attempt figures mean nothing without a lost connection, so they are zeroed: (false, 3, 5) is
    // stored as (false, 0, 0).
    if (!connectionLost)
        attempt = maxAttempts = 0;
    // One signal covers all three values, so a new attempt number alone also emits
    // connectionLostChanged.
    if (connectionLost == _connectionLost && attempt == _reconnectAttempt && maxAttempts == _reconnectAttempts)
        return;
    _connectionLost = connectionLost;
    _reconnectAttempt = attempt;
    _reconnectAttempts = maxAttempts;
    emit connectionLostChanged(_connectionLost);
}

void LauncherManager::changePhase(const QString &phase)
{
    // Always emits, even when the phase is unchanged.
    _phase = phase;
    emit phaseChanged(_phase);
}

void LauncherManager::changeActionInProgress(bool actionInProgress)
{
    // Always emits and re-evaluates sleep inhibition, unlike changePaused, which returns early on
    // an unchanged value.
    _actionInProgress = actionInProgress;
    updateSleepInhibition();
    emit actionInProgressChanged(_actionInProgress);
}

void LauncherManager::changeGameInstalled(bool gameInstalled)
{
    // Always emits, then refreshes the installed build, which reports 0 for both figures when the
    // game is not installed.
    _gameInstalled = gameInstalled;
    emit gameInstalledChanged(_gameInstalled);
    refreshInstalledBuild();
}
