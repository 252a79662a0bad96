#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>

// Removes the installed game from disk for the main window, on a thread of the global
// thread pool, while the window follows the stage and the percentage. Only a folder that
// holds an installed game is touched, never through a symbolic link, and never the root,
// the user's home or the launcher's own folder. One process-wide instance; published to QML
// as "UninstallManager".
class UninstallManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(States uninstallState READ uninstallState WRITE setUninstallState NOTIFY uninstallStateChanged)
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    enum States {
        STATES_READY = 0,
        STATES_GET_INFO = 1,
        STATES_START_DELETE = 2,
        STATES_END_DELETE = 3,
        STATES_FINISHED = 4,
    };
    Q_ENUM(States)

    static UninstallManager &instance();

    States uninstallState() const;
    int progress() const;

    // Looks at the game folder without changing anything and answers with gameFolderChecked:
    // its size on disk and, when it must not be removed, the reason (see uninstallRefused).
    Q_INVOKABLE void checkGameFolder();

signals:
    void uninstallStateChanged(States state);
    void progressChanged(int progress);
    void setPropertyAsync(const char *name, QVariant value);
    void gameFolderChecked(QString folder, qlonglong bytesOnDisk, QString refusal);
    // An uninstall that removed nothing. The reason is one of "empty", "root", "home",
    // "launcher", "link", "notGame", "busy", "unreadable"; the window words it.
    void uninstallRefused(QString refusal);

public slots:
    void startUninstalAsync();

private slots:
    void startUninstal();
    void setProgress(int progress);
    void setUninstallState(States state);
    void onSetPropertyAsync(const char *name, QVariant value);

private:
    UninstallManager();

    // The reason the folder at path must never be removed, whatever it holds; empty if none.
    static QString refusalForPath(const QString &path);
    static QString absoluteGamePath(const QString &path);

    States _uninstallState = STATES_READY;
    QStringList _fileList;
    int _progress = 0;

    // Set on the GUI thread before a run starts; the worker only reads it.
    QString _gameFolder;
    // Taken by a start, given back at the end of its run: a second start is refused even
    // before the first run's first state change reaches this object.
    std::atomic<bool> _running{false};
};
