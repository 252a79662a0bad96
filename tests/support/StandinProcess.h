#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrl>

// A running orv-standin (the local login, web and Steam exchange services) for one test:
// the build's default configuration with free ports, dumps and content in a temporary
// folder, and whatever the test overrides. Faults are added and cleared through its
// control endpoint.
class StandinProcess
{
public:
    StandinProcess();
    ~StandinProcess();
    StandinProcess(const StandinProcess &) = delete;
    StandinProcess &operator=(const StandinProcess &) = delete;

    // Starts the services and waits for their ready line. `overrides` replaces members of
    // the default configuration; `arguments` are added to the command line (--fault ...).
    bool start(const QJsonObject &overrides = QJsonObject(), const QStringList &arguments = QStringList());
    // Sends SIGTERM and waits; returns the exit code, or -1 when it did not end cleanly.
    int stop();
    QString errorString() const { return _error; }

    int loginPort() const { return _loginPort; }
    int webPort() const { return _webPort; }
    int steamPort() const { return _steamPort; }
    QUrl loginUrl(const QString &pathAndQuery) const;
    QUrl webUrl(const QString &pathAndQuery) const;
    QUrl steamUrl(const QString &pathAndQuery) const;
    // The folder the dumps are stored in and the content folder served under /content/.
    QString dumpDir() const;
    QString contentRoot() const;

    // Settings that make TLS connections trust the stand-in login service.
    static QSslConfiguration trustingSslConfiguration();
    static QString program();
    static QString defaultConfigPath();

    bool addFault(const QJsonObject &fault);
    bool clearFaults();

    // The api_constants.json that points the launcher at these services (project "7"
    // unless the test overrides "project_id"), written by the services when ready.
    QString apiConstantsPath() const;

private:
    QTemporaryDir _work;
    QProcess _process;
    QString _error;
    int _loginPort = 0;
    int _webPort = 0;
    int _steamPort = 0;
};
