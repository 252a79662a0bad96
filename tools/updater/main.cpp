// The updater program: started by the launcher from the extracted release folder, it waits for
// the launcher to end, replaces the launcher's program files with the release's and starts the
// new launcher with "--updated".
//
//   UpdProgram --pid <launcher process id> --target <launcher folder> --launcher <launcher program>

#include "platform/Processes.h"
#include "platform/SingleInstance.h"
#include "selfupdate/FolderReplacement.h"
#include "services/OrvCore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdlib>

namespace {

constexpr int launcherExitTimeoutMs = 60000;

bool isRunning(long long pid)
{
    for (const platform::ProcessEntry &process : platform::runningProcesses()) {
        if (process.pid == pid)
            return true;
    }
    return false;
}

// Waits until the launcher has ended and then holds its single-instance guard, so that no
// launcher starts from the folder while its files are being replaced.
void *takeLauncherGuard(long long pid, const QString &launcher)
{
    const std::string name = OrvCore::singleInstanceName(launcher).toUtf8().toStdString();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < launcherExitTimeoutMs) {
        if (pid <= 0 || !isRunning(pid)) {
            const platform::SingleInstanceResult guard = platform::acquireSingleInstance(name);
            if (guard.handle && !guard.alreadyRunning)
                return guard.handle;
            platform::releaseSingleInstance(guard.handle);
        }
        QThread::msleep(100);
    }
    return nullptr;
}

QString argumentAfter(const QStringList &arguments, const QString &option)
{
    const int index = arguments.indexOf(option);
    return index >= 0 && index + 1 < arguments.size() ? arguments.at(index + 1) : QString();
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const long long pid = argumentAfter(arguments, QStringLiteral("--pid")).toLongLong();
    // Started from "tmp_launcher_updates" below the launcher's folder unless told otherwise.
    const QString source = app.applicationDirPath();
    QString target = argumentAfter(arguments, QStringLiteral("--target"));
    if (target.isEmpty())
        target = QDir(source).absoluteFilePath(QStringLiteral(".."));
    target = QDir(target).absolutePath();
    const QString launcher = argumentAfter(arguments, QStringLiteral("--launcher"));
    if (launcher.isEmpty() || QDir(source) == QDir(target)) {
        qWarning() << "UpdProgram: --launcher and a target other than its own folder are needed";
        return 2;
    }

    void *guard = takeLauncherGuard(pid, launcher);
    if (!guard) {
        qWarning() << "UpdProgram: the launcher did not end; nothing was changed";
        return 1;
    }
    FolderReplacement replacement(source, target);
    // Lets the tests end the program abruptly after a given step, as a crash or kill would.
    const int stopAt = qEnvironmentVariableIntValue("ORV_UPDATER_STOP_AFTER_STEP");
    if (stopAt > 0)
        replacement.setStepHook([stopAt](int step) {
            if (step == stopAt)
                std::_Exit(137);
        });
    QString error;
    const bool replaced = replacement.run(&error);
    if (!replaced)
        qWarning() << "UpdProgram: update failed, the previous launcher stays:" << error;
    platform::releaseSingleInstance(guard);

    // The launcher starts again either way; after a failure it is the previous one.
    QStringList launcherArguments;
    if (replaced)
        launcherArguments << QStringLiteral("--updated");
    if (!QProcess::startDetached(launcher, launcherArguments, target)) {
        qWarning() << "UpdProgram: cannot start" << launcher;
        return 1;
    }
    return replaced ? 0 : 1;
}
