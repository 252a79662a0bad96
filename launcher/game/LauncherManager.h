#pragma once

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

private:
    LauncherManager();

    void onProgress(qlonglong done, qlonglong total, qlonglong totalSpeed);
    void onPhaseChanged(const QString &phase);
    void onFinished();
    void onError(const QString &message);
    void changePhase(const QString &phase);
    void changeActionInProgress(bool actionInProgress);
    void changeGameInstalled(bool gameInstalled);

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
};
