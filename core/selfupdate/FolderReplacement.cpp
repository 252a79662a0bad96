/*
 * Installs a release folder over the installed one so that an interruption can be undone. run
 * first calls recover, copies each release file beside its target under a .orv-new name, writes a
 * journal of which targets existed, renames each old file to .orv-old and the new one into place,
 * removes the journal, and calls recover again to delete the backups. recover rolls back from a
 * journal if one is present, then sweeps leftover staged and backup files. step counts progress
 * for the optional hook.
 */
#include "selfupdate/FolderReplacement.h"

#include "platform/FileSync.h"
#include "services/CoreLogging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <system_error>

namespace {

const QString newSuffix = QStringLiteral(".orv-new");
const QString oldSuffix = QStringLiteral(".orv-old");

std::filesystem::path fsPath(const QString &path)
{
    // u8path takes the UTF-8 bytes, so names outside the local code page survive the conversion.
    return std::filesystem::u8path(path.toStdString());
}

bool syncFolderOf(const QString &path)
{
    return platform::syncFolder(QFileInfo(path).absolutePath().toStdString());
}

// Replaces `to` if it exists, in one step.
bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    // This overload reports a failure in error instead of throwing; the folder sync afterwards
    // makes the new name itself durable.
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    return !error && syncFolderOf(to);
}

bool writeDurably(const QString &path, const QByteArray &bytes)
{
    // Written to a side file, synced, then renamed over the journal name, so the journal is either
    // absent or whole.
    const QString temporary = path + newSuffix;
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    return platform::syncFile(temporary.toStdString()) && renameOver(temporary, path);
}

bool copyDurably(const QString &from, const QString &to)
{
    // An older staged copy is removed first because QFile::copy does not overwrite an existing
    // file.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    // Permissions are copied so the release's executable bits carry over.
    QFile::setPermissions(to, QFileInfo(from).permissions());
    return platform::syncFile(to.toStdString());
}

}

const QString FolderReplacement::journalName = QStringLiteral("launcher_update_journal.json");

FolderReplacement::FolderReplacement(const QString &sourceFolder, const QString &targetFolder)
    : _source(QDir(sourceFolder).absolutePath()), _target(QDir(targetFolder).absolutePath())
{
}

bool FolderReplacement::isProtected(const QString &relativePath)
{
    // Only the first path component is compared, lower-cased, so everything inside a protected
    // folder such as game/ is protected too, in any letter case.
    const QString first = relativePath.section(QLatin1Char('/'), 0, 0).toLower();
    static const QStringList playerNames{QStringLiteral("launcher_settings.ini"), QStringLiteral("launcher_log.txt"),
                                         QStringLiteral("crashes"), QStringLiteral("game"),
                                         QStringLiteral("launcher_update.zip"), QStringLiteral("tmp_launcher_updates"),
                                         journalName};
    // Staged and backup names count as protected, so a leftover of an earlier attempt is never
    // copied as a release file.
    return playerNames.contains(first) || relativePath.endsWith(newSuffix) || relativePath.endsWith(oldSuffix);
}

QStringList FolderReplacement::releaseFiles() const
{
    QStringList files;
    const QDir source(_source);
    QDirIterator it(_source, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = source.relativeFilePath(it.next());
        // Symbolic links in the source are skipped rather than copied.
        if (!isProtected(relative) && !it.fileInfo().isSymLink())
            files << relative;
    }
    // Sorted, so the journal and the order of swaps are the same on every run.
    files.sort();
    return files;
}

void FolderReplacement::step()
{
    ++_step;
    if (_stepHook)
        _stepHook(_step);
}

bool FolderReplacement::run(QString *error)
{
    // With a journal still present, that earlier update's swaps are rolled back here before
    // anything new is staged.
    if (!recover(_target)) {
        *error = QStringLiteral("an earlier interrupted update could not be undone");
        return false;
    }
    const QStringList files = releaseFiles();
    const QDir target(_target);

    // 1. The new files beside the old ones, on the disk before anything is renamed.
    QJsonArray journal;
    for (const QString &relative : files) {
        const QString destination = target.filePath(relative);
        if (!QDir().mkpath(QFileInfo(destination).absolutePath())
            || !copyDurably(QDir(_source).filePath(relative), destination + newSuffix)) {
            *error = QStringLiteral("cannot write %1").arg(destination + newSuffix);
            recover(_target);
            return false;
        }
        journal.append(QJsonObject{{QStringLiteral("name"), relative},
                                   {QStringLiteral("existed"), QFileInfo::exists(destination)}});
        step();
    }
    // 2. From here an interruption is rolled back from the journal.
    if (!writeDurably(target.filePath(journalName), QJsonDocument(journal).toJson())) {
        *error = QStringLiteral("cannot write the update journal");
        recover(_target);
        return false;
    }
    step();
    // 3. Each old file moves to its backup name and the new one takes its place.
    for (const QString &relative : files) {
        const QString destination = target.filePath(relative);
        // A target that did not exist has no backup to make; renaming the staged copy then creates
        // it.
        const bool moved = (!QFileInfo::exists(destination) || renameOver(destination, destination + oldSuffix))
            && renameOver(destination + newSuffix, destination);
        if (!moved) {
            *error = QStringLiteral("cannot replace %1").arg(destination);
            // recover restores every .orv-old file and removes targets that were not there before.
            recover(_target);
            return false;
        }
        step();
    }
    // 4. Removing the journal makes the new release the installed one.
    if (!QFile::remove(target.filePath(journalName)) || !platform::syncFolder(_target.toStdString())) {
        *error = QStringLiteral("cannot complete the update");
        recover(_target);
        return false;
    }
    step();
    // 5. The backups are no longer needed.
    recover(_target);
    step();
    return true;
}

bool FolderReplacement::hasInterruptedUpdate(const QString &targetFolder)
{
    return QFileInfo::exists(QDir(targetFolder).filePath(journalName));
}

bool FolderReplacement::recover(const QString &targetFolder)
{
    const QDir target(targetFolder);
    const QString journalPath = target.filePath(journalName);
    bool ok = true;
    QFile journalFile(journalPath);
    if (journalFile.open(QIODevice::ReadOnly)) {
        qCWarning(lcSelfUpdate) << "Undoing an interrupted launcher update in" << targetFolder;
        const QJsonArray entries = QJsonDocument::fromJson(journalFile.readAll()).array();
        journalFile.close();
        for (const QJsonValue &value : entries) {
            const QString relative = value.toObject().value(QStringLiteral("name")).toString();
            // Names that are empty, protected or contain ".." are skipped, so a damaged journal
            // cannot steer recovery outside the target or into player data.
            if (relative.isEmpty() || isProtected(relative) || relative.contains(QLatin1String("..")))
                continue;
            const QString path = target.filePath(relative);
            // A backup means the swap happened: it is renamed back over the new file.
            if (QFileInfo::exists(path + oldSuffix))
                ok = renameOver(path + oldSuffix, path) && ok;
            else if (!value.toObject().value(QStringLiteral("existed")).toBool() && !QFileInfo::exists(path + newSuffix))
                QFile::remove(path);
        }
        // The journal is kept when any restore failed, so the next run tries again.
        if (ok)
            ok = QFile::remove(journalPath) && platform::syncFolder(targetFolder.toStdString());
    }
    // With the journal left in place, staged and backup files stay for that retry.
    if (!ok)
        return false;
    // Without a journal, staged copies belong to an update that never started swapping and
    // backups to one that completed: both go.
    QStringList pending{targetFolder};
    while (!pending.isEmpty()) {
        // Folders are walked depth first with an explicit stack; protected folders and links to
        // folders are not entered.
        const QString folder = pending.takeLast();
        const QFileInfoList children = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                  | QDir::NoDotAndDotDot);
        for (const QFileInfo &child : children) {
            const QString relative = target.relativeFilePath(child.absoluteFilePath());
            if (child.isDir() && !child.isSymLink()) {
                if (!isProtected(relative))
                    pending << child.absoluteFilePath();
            } else if (relative.endsWith(newSuffix) || relative.endsWith(oldSuffix)) {
                QFile::remove(child.absoluteFilePath());
            }
        }
    }
    return true;
}
