#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A real launcher process for tests: started in a working folder with a given environment,
// its standard output and error collected together.
class LauncherProcess
{
public:
    LauncherProcess(const QString &program, const QString &workingFolder, const QProcessEnvironment &environment);
    // The line start-up writes just before the first window opens, with this build's number.
    static QString currentBuildLine();
    ~LauncherProcess();

    void start(const QStringList &arguments);
    // Waits until the collected output contains the text; false on time-out or exit.
    bool waitForOutput(const QString &text, int timeoutMs = 15000);
    bool waitForExit(int timeoutMs = 15000);
    void kill();

    QString output();
    int exitCode() const;
    QProcess::ExitStatus exitStatus() const;

private:
    QProcess _process;
    QString _output;
};
