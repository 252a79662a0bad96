/*
 * Removes the installed game folder off the GUI thread while reporting a stage and a percentage.
 * Each path is first checked on the calling thread by refusalForPath, which rejects empty, root,
 * home-covering, launcher-covering and linked folders. The worker then opens the folder through
 * platform::FolderHandle, requires a game marker in it, deletes the listed files one by one and
 * then the rest. It never sets properties itself: it emits setPropertyAsync, which a queued
 * connection turns into property writes on the object's own thread, and _running keeps a second
 * run out until the first ends.
 */
#include "game/UninstallManager.h"
#include "LauncherLogging.h"

#include "game/LauncherManager.h"
#include "platform/FolderHandle.h"
#include "services/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QtConcurrent>

#include <cmath>
#include <memory>

namespace {


// True when folder is guarded or lies above it (removing folder would remove guarded).
bool covers(const QString &folder, const QString &guarded)
{
    // Appending "/" keeps sibling names apart: folder "/games" covers "/games/x" but not
    // "/games2"; a folder already ending in "/", such as "/", gets no second one.
    return guarded == folder || guarded.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Both the path as written and the folder it really is, so that neither a ".." nor a link
// in the parents hides a guarded folder.
QStringList spellings(const QString &path)
{
    QStringList result{QDir::cleanPath(path)};
    // Empty when nothing exists at path; then only the cleaned spelling is checked.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty() && !result.contains(canonical))
        result << canonical;
    return result;
}

// The marker of an installed game: the downloader's installed manifest, or, for a game
// installed before the launcher kept one, the game client.
bool holdsInstalledGame(const platform::FolderHandle &folder)
{
    return folder.isRegularFile(".orv/installed.manifest")
        || folder.isRegularFile(LauncherManager::clientFileName().toStdString());
}

} // namespace

UninstallManager &UninstallManager::instance()
{
    // Created on the first call and kept until the process exits.
    static UninstallManager manager;
    return manager;
}

UninstallManager::UninstallManager()
{
    // Registered so the queued connection below can carry a const char* and a States value between
    // threads.
    qRegisterMetaType<const char *>("const char*");
    qRegisterMetaType<States>("States");
    qRegisterMetaType<States>("UninstallManager::States");
    // Queued: a worker's setPropertyAsync is applied later, on the thread this object lives in, in
    // emission order. The name travels as a bare pointer, so it must be a string literal.
    connect(this, &UninstallManager::setPropertyAsync, this, &UninstallManager::onSetPropertyAsync,
            Qt::QueuedConnection);
}

UninstallManager::States UninstallManager::uninstallState() const
{
    return _uninstallState;
}

int UninstallManager::progress() const
{
    return _progress;
}

QString UninstallManager::absoluteGamePath(const QString &path)
{
    // A relative folder is taken relative to the working folder, as the downloader does.
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString UninstallManager::refusalForPath(const QString &path)
{
    // A path of only whitespace counts as empty.
    if (path.trimmed().isEmpty())
        return QStringLiteral("empty");
    const QString absolute = absoluteGamePath(path);
    const QStringList folders = spellings(absolute);
    for (const QString &folder : folders) {
        // Each spelling is tested, so a link to "/" has the canonical spelling "/" and is refused
        // as "root" before the "link" test at the end is reached.
        if (QDir(folder).isRoot())
            return QStringLiteral("root");
    }
    for (const QString &folder : folders) {
        for (const QString &home : spellings(QDir::homePath())) {
            if (covers(folder, home))
                return QStringLiteral("home");
        }
        // Both the working folder and the executable's folder count as the launcher's, in each of
        // their spellings.
        const QStringList launcherFolders = spellings(QDir::currentPath()) + spellings(QCoreApplication::applicationDirPath());
        for (const QString &launcher : launcherFolders) {
            if (covers(folder, launcher))
                return QStringLiteral("launcher");
        }
    }
    // Only the folder itself is tested for being a link; links among its parents are caught by the
    // canonical spellings above.
    if (QFileInfo(absolute).isSymLink())
        return QStringLiteral("link");
    return QString();
}

void UninstallManager::checkGameFolder()
{
    // Both values are read from the settings on the calling thread; the worker gets copies.
    const QString folder = absoluteGamePath(Quillon::Settings::instance().gamePath());
    const QString refusal = refusalForPath(Quillon::Settings::instance().gamePath());
    QtConcurrent::run([this, folder, refusal] {
        qlonglong bytes = 0;
        QString reason = refusal;
        if (reason.isEmpty()) {
            std::string error;
            const auto handle = platform::FolderHandle::open(QFile::encodeName(folder).toStdString(), error);
            // A folder that cannot be opened is refused as "link" when it is one, otherwise as
            // "notGame"; bytes stays 0 whenever there is a refusal.
            if (!handle)
                reason = QFileInfo(folder).isSymLink() ? QStringLiteral("link") : QStringLiteral("notGame");
            else if (!holdsInstalledGame(*handle))
                reason = QStringLiteral("notGame");
            else
                bytes = qlonglong(handle->sizeOnDisk());
        }
        // Emitted from the pool thread, with the folder in native separators for display.
        emit gameFolderChecked(QDir::toNativeSeparators(folder), bytes, reason);
    });
}

void UninstallManager::startUninstalAsync()
{
    // exchange returns the previous value, so only the caller that turned it from false to true
    // goes on.
    if (_running.exchange(true))
        return;  // a run is under way, even if none of its changes has arrived yet
    // The settings store and the launcher manager are read here, on their own thread.
    const QString gamePath = Quillon::Settings::instance().gamePath();
    QString refusal = refusalForPath(gamePath);
    if (refusal.isEmpty() && LauncherManager::instance().actionInProgress())
        refusal = QStringLiteral("busy");
    if (!refusal.isEmpty()) {
        qCWarning(lcUninstall) << "Uninstall refused:" << refusal << gamePath;
        // Given back before the signal, so a receiver may start again at once.
        _running = false;
        emit uninstallRefused(refusal);
        return;
    }
    // Stored before the worker starts, since the worker reads it.
    _gameFolder = absoluteGamePath(gamePath);
    QtConcurrent::run([this] { startUninstal(); });
}

void UninstallManager::startUninstal()
{
    emit setPropertyAsync("progress", 0);
    emit setPropertyAsync("uninstallState", STATES_GET_INFO);
    // Drops any earlier run's list.
    _fileList.clear();

    std::string error;
    const auto folder = platform::FolderHandle::open(QFile::encodeName(_gameFolder).toStdString(), error);
    // True only when nothing, not even a dangling link, exists at the path; the run then goes on
    // with an empty list and still reports the game as uninstalled.
    const bool missing = !folder && !QFileInfo::exists(_gameFolder) && !QFileInfo(_gameFolder).isSymLink();
    QString refusal;
    // A path that exists but cannot be opened is refused, as "link" when it is one.
    if (!folder && !missing)
        refusal = QFileInfo(_gameFolder).isSymLink() ? QStringLiteral("link") : QStringLiteral("unreadable");
    else if (folder && !holdsInstalledGame(*folder))
        refusal = QStringLiteral("notGame");
    if (!refusal.isEmpty()) {
        qCWarning(lcUninstall) << "Uninstall refused:" << refusal << _gameFolder;
        // The state returns to ready before the refusal is reported, and the flag is freed last.
        emit setPropertyAsync("uninstallState", STATES_READY);
        emit uninstallRefused(refusal);
        _running = false;
        return;
    }

    // Paths below the game folder; hidden files go with the folder at the end.
    if (folder) {
        for (const std::string &file : folder->listFiles(false))
            _fileList << QFile::decodeName(QByteArray::fromStdString(file));
    }
    emit setPropertyAsync("uninstallState", STATES_START_DELETE);
    const int count = _fileList.size();
    // With an empty list the body never runs, so folder is not used while null.
    for (int i = 0; i < count; ++i) {
        const QString &file = _fileList.at(i);
        if (folder->removeFile(QFile::encodeName(file).toStdString())) {
            // One listed file is all of the work: 100 rather than a division by zero.
            const float share = count == 1 ? 1.0f : float(i) / float(count - 1);
            emit setPropertyAsync("progress", double(std::round(share * 10000.0f) / 100.0f));
        } else {
            qCInfo(lcUninstall) << "Error. Cant remove file: ";
            qCInfo(lcUninstall) << _gameFolder + QLatin1Char('/') + file;
        }
    }
    if (folder)
        folder->removeAll();
    emit setPropertyAsync("uninstallState", STATES_END_DELETE);
    emit setPropertyAsync("uninstallState", STATES_FINISHED);
    // Queued rather than called directly, since this runs on a pool thread.
    QMetaObject::invokeMethod(&LauncherManager::instance(), &LauncherManager::gemeIsUninstalled, Qt::QueuedConnection);
    emit setPropertyAsync("uninstallState", STATES_READY);
    // Freed only after every state change has been queued.
    _running = false;
}

void UninstallManager::setProgress(int progress)
{
    // Equal values emit nothing, so repeated writes from the worker do not repeat notifications.
    if (_progress == progress)
        return;
    _progress = progress;
    emit progressChanged(_progress);
}

void UninstallManager::setUninstallState(States state)
{
    if (_uninstallState == state)
        return;
    _uninstallState = state;
    emit uninstallStateChanged(_uninstallState);
}

void UninstallManager::onSetPropertyAsync(const char *name, QVariant value)
{
    // Goes through the property system, so the named property's WRITE setter runs with the
    // QVariant converted to its type, such as the worker's double for the int "progress".
    setProperty(name, value);
}
