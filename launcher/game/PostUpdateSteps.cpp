/*
 * Carries out the clean-up a self-updated launcher needs on its first start: it adopts a game
 * client found in a "game" subfolder of the working folder, deletes the leftover previous
 * executable, moves the old settings' language over and ends earlier copies of the launcher. Each
 * step is a free function. The first and third hand their result to the LauncherManager instance,
 * and the others act on files and processes directly.
 */
#include "game/PostUpdateSteps.h"
#include "LauncherLogging.h"

#include "game/LauncherManager.h"
#include "platform/ExecutableName.h"
#include "platform/Processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>


namespace {

QString executableName(const QString &name)
{
    // Converts through std::string because platform::executableFileName works on it, so the name
    // is in this system's executable form before any lookup or comparison.
    return QString::fromStdString(platform::executableFileName(name.toStdString()));
}

QString canonicalFolderOf(const QString &filePath)
{
    // Canonical form of the folder holding the file, so paths reaching it through links or ".."
    // parts compare equal; it is empty when that folder does not exist.
    return QFileInfo(QFileInfo(filePath).absolutePath()).canonicalFilePath();
}

}

void detectGameFolder()
{
    // Both the "game" entry and the client are looked up relative to the working folder, not the
    // executable's folder; nothing changes when either is missing.
    const QDir workingFolder = QDir::current();
    if (!workingFolder.exists(QStringLiteral("game")))
        return;
    const QString clientPath = QDir(workingFolder.absoluteFilePath(QStringLiteral("game")))
                                   .absoluteFilePath(LauncherManager::clientFileName());
    // isFile follows links, so a link to a client file counts as well.
    if (!QFileInfo(clientPath).isFile())
        return;
    qCInfo(lcPostUpdate) << "Absolut game client file path:";
    qCInfo(lcPostUpdate) << clientPath;
    LauncherManager::instance().setGameFilePath(clientPath);
}

void removeOldLauncher()
{
    // A relative name, so it is looked up in the working folder; a removal that fails is not
    // reported.
    const QString oldLauncher = executableName(QStringLiteral("old_launcher.exe"));
    if (QFileInfo::exists(oldLauncher))
        QFile::remove(oldLauncher);
}

void migrateOldLauncherLanguage()
{
    // Reads the previous launcher's own settings store, which is separate from the current one.
    QSettings oldSettings(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Tessark"), QStringLiteral("MarrowfenLauncher"));
    qCInfo(lcPostUpdate) << "Processing old launcher's language.";
    const QString languageCode = oldSettings.value(QStringLiteral("language")).toString();
    qCInfo(lcPostUpdate) << "Language code:" << languageCode;
    // The code is handed over as read, without a check.
    LauncherManager::instance().setAppLanguage(languageCode);
    const QStringList keys = oldSettings.allKeys();
    // Keys are removed only after the language has been read from them.
    for (const QString &key : keys)
        oldSettings.remove(key);
}

void killProcessesByName(const QString &name)
{
    qCInfo(lcPostUpdate) << "Kill process function.";
    const qint64 ownPid = QCoreApplication::applicationPid();
    qCInfo(lcPostUpdate) << "Current pid:" << ownPid;
    const QString wantedName = executableName(name);
    // A generic name such as "launcher" may belong to anybody's program: only earlier
    // instances of this launcher, started from its own folder, are ended.
    const QString ownFolder = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const std::vector<platform::ProcessEntry> processes = platform::runningProcesses();
    qCInfo(lcPostUpdate) << "Check processes";
    for (const platform::ProcessEntry &process : processes) {
        const QString processName = QString::fromStdString(process.executableName);
        // Both names are in the same form here, and letter case is ignored.
        if (processName.compare(wantedName, Qt::CaseInsensitive) != 0)
            continue;
        qCInfo(lcPostUpdate) << "  Name:" << processName;
        qCInfo(lcPostUpdate) << "  PID:" << process.pid;
        if (process.pid == ownPid)
            continue;
        const QString processPath = QString::fromStdString(process.executablePath);
        // A process whose path the platform could not report is left running, since its folder
        // cannot be checked.
        if (processPath.isEmpty() || canonicalFolderOf(processPath) != ownFolder) {
            qCInfo(lcPostUpdate) << "   Started from another folder, left running:" << processPath;
            continue;
        }
        qCInfo(lcPostUpdate) << "   Kill the process!";
        // A failure is only logged; the loop goes on with the remaining processes.
        const int error = platform::terminateProcess(process.pid, 1);
        if (error != 0) {
            qCInfo(lcPostUpdate) << "Cant kill process.";
            qCInfo(lcPostUpdate) << "Error:" << error;
        }
    }
}
