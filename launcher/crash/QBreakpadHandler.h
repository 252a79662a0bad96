#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace platform {
class CrashCapture;
}

// The launcher's crash handler: when any thread crashes it writes a minidump into the dump
// folder and starts the crash reporter, which lets the player send it. It can also upload every
// dump left in the folder.
class QBreakpadHandler : public QObject
{
    Q_OBJECT
public:
    static QBreakpadHandler &instance();

    // Adopts the dump folder (relative paths lie beside the program) and installs the capture.
    void setDumpDirectory(const QString &path);
    QString dumpDirectory() const { return m_dumpDirectory; }
    bool isCapturing() const;

    // The crash collection address used by sendDumps(); empty means uploads cannot succeed.
    void setUploadAddress(const QUrl &address);
    // Whether a crash reporter of this installation is open, still waiting for the player's
    // answer about its dump.
    bool isReporterRunning() const;
    // The interface language handed to the crash reporter; re-read when the player changes it.
    void setReporterLanguage(const QString &languageCode);

public slots:
    void sendDumps();

private:
    QBreakpadHandler();
    ~QBreakpadHandler() override;

    std::unique_ptr<platform::CrashCapture> m_exceptionHandler;
    QString m_dumpDirectory;
    QUrl m_uploadAddress;
};

// The capture's callback after a dump (written or not): logs it and starts the crash reporter.
// It runs in the middle of a crash, so it only uses what setDumpDirectory() prepared.
bool onMinidumpWritten(const char *directory, const char *identifier, void *context, bool success);
