#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QBreakpadHttpUploader;

// One crash report as the crash reporter window shows it: the dump the launcher wrote, checked
// before anything is done with it, and the player's choice to send or discard it.
class CrashReport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString refusal READ refusal CONSTANT)
    Q_PROPERTY(qint64 dumpSize READ dumpSize CONSTANT)
    Q_PROPERTY(QString launcherVersion READ launcherVersion CONSTANT)
    Q_PROPERTY(bool canSend READ canSend CONSTANT)
    Q_PROPERTY(QString reportId READ reportId NOTIFY stateChanged)
    Q_PROPERTY(bool restartLauncher READ restartLauncher WRITE setRestartLauncher NOTIFY restartLauncherChanged)

public:
    // Why a dump is not taken: it lies outside the launcher's "crashes" folder (or is a link),
    // it is missing, or it is not a minidump.
    enum class Check { Accepted, Outside, Missing, NotMinidump };
    static constexpr qint64 kMaxDumpSize = 256LL * 1024 * 1024;

    // `applicationFolder` holds the launcher, its "crashes" folder and "api_constants.json".
    CrashReport(const QString &applicationFolder, const QString &dumpPathWithoutExtension,
                QObject *parent = nullptr);

    static Check checkDump(const QString &dumpFile, const QString &crashesFolder);

    // "ready", "refused", "sending", "sent", "failed" or "discarded".
    QString state() const { return m_state; }
    // "outside", "missing" or "notMinidump" when refused.
    QString refusal() const { return m_refusal; }
    qint64 dumpSize() const { return m_dumpSize; }
    QString launcherVersion() const;
    bool canSend() const { return m_state == QLatin1String("ready") && !m_uploadAddress.isEmpty(); }
    QString reportId() const { return m_reportId; }
    QString dumpFile() const { return m_dumpFile; }
    bool restartLauncher() const { return m_restartLauncher; }
    void setRestartLauncher(bool restart);

    Q_INVOKABLE void send(const QString &comment);
    // The player does not want the report sent: the dump is deleted.
    Q_INVOKABLE void discard();
    // Ends the reporter, starting the launcher again first when the player asked for it.
    Q_INVOKABLE void close();

signals:
    void stateChanged();
    void restartLauncherChanged();

private:
    void setState(const QString &state);
    void onUploadFinished(const QString &answer);

    QString m_applicationFolder;
    QString m_dumpFile;
    QString m_state;
    QString m_refusal;
    qint64 m_dumpSize = 0;
    QUrl m_uploadAddress;
    QString m_reportId;
    bool m_restartLauncher = true;
    QBreakpadHttpUploader *m_uploader = nullptr;
};
