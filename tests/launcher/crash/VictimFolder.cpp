/*
 * Sets up a temporary program folder holding a copy of the crash victim and a shell-script
 * reporter, then runs the victim there and gathers what each crash leaves behind. The constructor
 * fills the folder, path() resolves names inside it, and crash() forks the victim with that folder
 * as its working directory. crash() then waits for the victim, waits for the reporter's record,
 * and lists the dumps in the crashes subfolder. Runs share the folder, so crash() removes the
 * record, and unless asked to keep them the dumps, before it returns.
 */
#include "VictimFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The script writes to reporter.part and only then renames it to reporter.args, so crash(), which
// polls for reporter.args, never reads a half-written record.
const char *const kReporterScript =
    "#!/bin/sh\n"
    "# Records the command line, one argument a line, then marks the record complete.\n"
    "folder=$(dirname \"$0\")\n"
    "for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > \"$folder/reporter.part\"\n"
    "mv \"$folder/reporter.part\" \"$folder/reporter.args\"\n";

}

VictimFolder::VictimFolder()
{
    // Core files of hundreds of deliberate crashes would only fill the disk.
    const rlimit noCore = {0, 0};
    // The limit is set for this process, so every victim forked from it later inherits it.
    setrlimit(RLIMIT_CORE, &noCore);
    QFile reporter(path(QStringLiteral("CrashReporter")));
    // The members are built before this body runs, so path() already points into the temporary
    // folder; && stops at the first failed step, and m_valid is true only if the folder exists,
    // the copy succeeded and the script was written.
    m_valid = m_folder.isValid() && QFile::copy(QStringLiteral(ORV_CRASH_VICTIM), path(QStringLiteral("crash_victim")))
              && reporter.open(QIODevice::WriteOnly) && reporter.write(kReporterScript) > 0;
    reporter.close();
    // The owner-execute bit is what lets the script be started as a program.
    reporter.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString VictimFolder::path(const QString &relative) const
{
    // An empty name gives the folder itself, which crash() uses as the child's working directory.
    return relative.isEmpty() ? m_folder.path() : m_folder.filePath(relative);
}

void VictimFolder::setStoredLanguage(const QString &code)
{
    // QSettings writes the value out when settings is destroyed at the end of this method.
    QSettings settings(path(QStringLiteral("launcher_settings.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("LANGUAGE"), code);
}

VictimFolder::Outcome VictimFolder::crash(const QString &kind, bool keepDumps)
{
    Outcome outcome;
    const QByteArray program = QFile::encodeName(path(QStringLiteral("crash_victim")));
    const QByteArray folder = QFile::encodeName(path());
    const QByteArray kindArgument = kind.toLatin1();
    const pid_t child = fork();
    // In the child, exit code 126 means chdir failed and 127 means exec failed, told apart from
    // any code the victim itself returns.
    if (child == 0) {
        if (chdir(folder.constData()) != 0)
            _exit(126);
        execl(program.constData(), program.constData(), kindArgument.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    // If fork failed, the default Outcome comes back: not ended, signal 0, exit code -1 and empty
    // lists.
    if (child < 0)
        return outcome;

    // A crash handler that hangs is a fault: the run has a few seconds, then it is ended.
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (true) {
        // WNOHANG polls without blocking so the elapsed time can be checked every 5 ms; a waitpid
        // interrupted by a signal (EINTR) just loops again.
        const pid_t result = waitpid(child, &status, WNOHANG);
        if (result == child) {
            outcome.ended = true;
            break;
        }
        if (result < 0 && errno != EINTR)
            break;
        // After 15 s the victim is killed and reaped so it leaves no zombie, and ended stays
        // false.
        if (clock.elapsed() > 15000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        QThread::msleep(5);
    }
    if (outcome.ended) {
        // A victim killed by SIGSEGV gives signal SIGSEGV and exitCode -1; a normal exit with code
        // 3 gives signal 0 and exitCode 3.
        outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The reporter is started detached and may come a moment after the crash.
    const QString record = path(QStringLiteral("reporter.args"));
    // The same clock is used, so the 20 s limit counts from the victim's start, not its end; a
    // victim killed at 15 s leaves about 5 s for the reporter.
    while (!QFile::exists(record) && clock.elapsed() < 20000)
        QThread::msleep(5);
    QFile recordFile(record);
    if (recordFile.open(QIODevice::ReadOnly)) {
        outcome.reporterArguments = QString::fromUtf8(recordFile.readAll()).split(QLatin1Char('\n'));
        // The record ends with a newline, so split leaves one empty last item; for arguments a and
        // b the text "a\nb\n" gives [a, b].
        if (!outcome.reporterArguments.isEmpty() && outcome.reporterArguments.last().isEmpty())
            outcome.reporterArguments.removeLast();
        // Removing the record makes the next run wait for a fresh one instead of finding this one.
        recordFile.remove();
    }
    QDir crashes(crashesPath());
    // Names are taken before any dump is removed, so Outcome lists them even when keepDumps is
    // false.
    outcome.dumps = crashes.entryList(QDir::Files);
    if (!keepDumps) {
        for (const QString &name : outcome.dumps)
            crashes.remove(name);
    }
    return outcome;
}
