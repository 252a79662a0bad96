/*
 * Runs a real launcher under QProcess. The constructor fixes program, folder, environment and
 * merged output, and start supplies the arguments. output() appends whatever has arrived to
 * _output, the waits poll it, and the destructor kills the process so none outlives its test
 * object.
 */
#include "LauncherProcess.h"

#include "BuildConfig.h"

#include <QElapsedTimer>

QString LauncherProcess::currentBuildLine()
{
    return QStringLiteral("Current build: %1").arg(BuildConfig::buildNumber);
}

LauncherProcess::LauncherProcess(const QString &program, const QString &workingFolder, const QProcessEnvironment &environment)
{
    _process.setProgram(program);
    _process.setWorkingDirectory(workingFolder);
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::MergedChannels);
}

LauncherProcess::~LauncherProcess()
{
    kill();
}

void LauncherProcess::start(const QStringList &arguments)
{
    _process.setArguments(arguments);
    _process.start();
    // A start failure is not reported here; it shows up later as NotRunning in the waits.
    _process.waitForStarted(10000);
}

QString LauncherProcess::output()
{
    // readAll drains the pipe, so appending keeps earlier text visible on every later call.
    _output += QString::fromUtf8(_process.readAll());
    return _output;
}

bool LauncherProcess::waitForOutput(const QString &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!output().contains(text)) {
        if (timer.elapsed() > timeoutMs || _process.state() == QProcess::NotRunning)
            return output().contains(text);
        _process.waitForReadyRead(100);
    }
    return true;
}

bool LauncherProcess::waitForExit(int timeoutMs)
{
    // An already-exited process returns true at once; the trailing read collects its last output.
    const bool exited = _process.state() == QProcess::NotRunning || _process.waitForFinished(timeoutMs);
    output();
    return exited;
}

void LauncherProcess::kill()
{
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        // The kill is followed by a wait of up to 5 s so the final output() sees everything the
        // process wrote.
        _process.waitForFinished(5000);
    }
    output();
}

int LauncherProcess::exitCode() const
{
    return _process.exitCode();
}

QProcess::ExitStatus LauncherProcess::exitStatus() const
{
    return _process.exitStatus();
}
