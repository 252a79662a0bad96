#pragma once

#include "platform/SleepInhibitor.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVariant>

// The controller the windows use for the game installation: the game folder, install,
// update and repair jobs with their progress, the game start and the interface language.
// One process-wide instance; published to QML as "LauncherManager".
class LauncherManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY emptyStringChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(qlonglong loadedSize READ loadedSize NOTIFY loadedSizeChanged)
    Q_PROPERTY(qlonglong totalSize READ totalSize NOTIFY totalSizeChanged)
    Q_PROPERTY(qlonglong loadingSpeed READ loadingSpeed NOTIFY loadingSpeedChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool actionInProgress READ actionInProgress WRITE setActionInProgress NOTIFY actionInProgressChanged)
    Q_PROPERTY(bool gameInstalled READ gameInstalled NOTIFY gameInstalledChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    // The running job is paused, or the unfinished job of an earlier run was left paused.
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    // "install", "update" or "repair": a job started in this game folder that has not
    // completed (also from an earlier run); empty when there is none.
    Q_PROPERTY(QString unfinishedJob READ unfinishedJob NOTIFY unfinishedJobChanged)
    // A job ended while it was changing the game's files: the game may be damaged until an
    // update or a repair completes.
    Q_PROPERTY(bool gameDamaged READ gameDamaged NOTIFY gameDamagedChanged)
    // The library reports that the content server is lost and it is reconnecting; then the
    // attempt it is on (0 while a transfer only stalls) of the attempts it makes before failing.
    Q_PROPERTY(bool connectionLost READ connectionLost NOTIFY connectionLostChanged)
    // The build installed in the game folder and the bytes its files take; 0 while not known.
    Q_PROPERTY(qlonglong installedBuild READ installedBuild NOTIFY installedBuildChanged)
    Q_PROPERTY(qlonglong installedSize READ installedSize NOTIFY installedBuildChanged)
    Q_PROPERTY(int reconnectAttempt READ reconnectAttempt NOTIFY connectionLostChanged)
    Q_PROPERTY(int reconnectAttempts READ reconnectAttempts NOTIFY connectionLostChanged)

public:
    static LauncherManager &instance();

    QString emptyString() const;
    int progress() const;
    qlonglong loadedSize() const;
    qlonglong totalSize() const;
    qlonglong loadingSpeed() const;
    QString phase() const;
    bool actionInProgress() const;
    void setActionInProgress(bool actionInProgress);
    bool gameInstalled() const;
    QString version() const;
    bool paused() const;
    QString unfinishedJob() const;
    bool gameDamaged() const;
    bool connectionLost() const;
    int reconnectAttempt() const;
    int reconnectAttempts() const;

    Q_INVOKABLE void gemeIsUninstalled();
    Q_INVOKABLE void logOut();
    Q_INVOKABLE void startLoad(bool repair);
    Q_INVOKABLE void resumeLoad();
    Q_INVOKABLE void pauseLoad();
    Q_INVOKABLE void stopLoad();
    Q_INVOKABLE QString defaultGamePath();
    Q_INVOKABLE void setGamePath(QString gamePath);
    Q_INVOKABLE void setGameFilePath(QString gameFilePath);
    Q_INVOKABLE bool locateGame(QString gamePath);
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void setAppLanguage(QString code);
    Q_INVOKABLE QVariant languageList();
    Q_INVOKABLE bool steamAutoLogin();
    // Where a first install goes unless the player chooses otherwise; creates nothing.
    Q_INVOKABLE QString proposedGamePath() const;
    Q_INVOKABLE bool folderExists(QString path) const;
    // True when a job's failure message says that the content server could not be reached.
    Q_INVOKABLE bool isConnectionFailure(QString errorMsg) const;
    // True when that failure came from a connection lost during the job, after the retries.
    Q_INVOKABLE bool isConnectionLoss(QString errorMsg) const;
    // A message in the desktop's notification area, sent without waiting for the desktop.
    Q_INVOKABLE void notifyDesktop(QString title, QString text);
    // What installing into folder needs, answered by installMeasured.
    Q_INVOKABLE void measureInstall(QString folder);
    // Seconds since the running (or last) job started.
    Q_INVOKABLE int jobSeconds() const;
    // Reads the installed build's record again (a job ended, the folder changed).
    Q_INVOKABLE void refreshInstalledBuild();
    qlonglong installedBuild() const;
    qlonglong installedSize() const;

    void setAutolaunch(bool autolaunch);
    void setSteamAutoLogin(bool steamAutoLogin);

    // The game client's file name in this system's form (see ConfigManager::clientFilename).
    static QString clientFileName();

signals:
    void emptyStringChanged(QString emptyString);
    void progressChanged(int progress);
    void loadedSizeChanged(qlonglong loadedSize);
    void totalSizeChanged(qlonglong totalSize);
    void loadingSpeedChanged(qlonglong loadingSpeed);
    void phaseChanged(QString phase);
    void actionInProgressChanged(bool actionInProgress);
    void gameInstalledChanged(bool gameInstalled);
    void loadingFinished();
    void loadingFailed(QString errorMsg);
    // The game client is missing or could not be started; the launcher stays open.
    void gameStartFailed(QString errorMsg);
    void pausedChanged(bool paused);
    void unfinishedJobChanged(QString unfinishedJob);
    void gameDamagedChanged(bool gameDamaged);
    void connectionLostChanged(bool connectionLost);
    void installedBuildChanged();
    // Bytes to download, free disk space needed and free (-1 = unknown); error empty when known.
    void installMeasured(QString folder, qlonglong downloadBytes, qlonglong diskBytes, qlonglong freeBytes,
                         QString error);

private:
    LauncherManager();

    void onProgress(qlonglong done, qlonglong total, qlonglong totalSpeed);
    void onPhaseChanged(const QString &phase);
    void onFinished();
    void onError(const QString &message);
    void onConnectionChanged(bool lost, int attempt, int maxAttempts);
    void changePhase(const QString &phase);
    void changeActionInProgress(bool actionInProgress);
    void changeGameInstalled(bool gameInstalled);
    void changePaused(bool paused);
    void changeUnfinishedJob(const QString &job);
    void changeConnectionLost(bool connectionLost, int attempt = 0, int maxAttempts = 0);
    void refreshGameDamaged();
    void restoreUnfinishedJob();
    void saveUnfinishedJob();
    void updateSleepInhibition();
    QString clientPath() const;

    bool _autolaunch = false;
    int _progress = 0;
    qlonglong _loadedSize = 0;
    qlonglong _totalSize = 0;
    qlonglong _loadingSpeed = 0;
    QString _phase;
    bool _actionInProgress = false;
    bool _gameInstalled = false;
    QString _languageCode;
    bool _steamAutoLogin = false;
    bool _loaderConnected = false;
    bool _paused = false;
    QString _unfinishedJob;
    bool _gameDamaged = false;
    bool _connectionLost = false;
    qlonglong _installedBuild = 0;
    qlonglong _installedSize = 0;
    int _reconnectAttempt = 0;
    int _reconnectAttempts = 0;
    QElapsedTimer _sinceSaved;     // since the running job's figures were last written to the settings
    QElapsedTimer _sinceJobStart;
    platform::SleepInhibitor _sleepInhibitor;
};
