#pragma once

#include "orvcore_export.h"
#include "selfupdate/ReleaseAnswer.h"
#include "selfupdate/StreamingSha256.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkReply;
class QThread;
class Unzipper;

// Keeps the launcher itself up to date: asks the release service for the latest build and,
// when it is newer and its signed answer checks out, downloads and unpacks it and hands over
// to the updater program, which replaces the launcher's files once the launcher has ended.
// Any failure leaves the running launcher in place and is reported through updateFailed().
class ORVCORE_EXPORT LauncherUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(double remainingSize READ remainingSize NOTIFY remainingSizeChanged)
    Q_PROPERTY(double loadingSpeed READ loadingSpeed NOTIFY loadingSpeedChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
public:
    // Why an update was given up; the window words it for the player.
    enum Failure { NotVerified, DownloadFailed, UnpackFailed, UpdaterNotStarted };
    Q_ENUM(Failure)

    explicit LauncherUpdater(QObject *parent = nullptr);
    virtual ~LauncherUpdater();

    int progress() const { return _progress; }
    double remainingSize() const { return _remainingSize; }
    double loadingSpeed() const { return _loadingSpeed; }
    QString phase() const { return _phase; }

    Q_INVOKABLE void checkUpdates();

    // How long the release service may take to answer before the launcher goes on without it.
    static constexpr int checkTimeoutMs = 5000;
    // A download that receives nothing for this long is given up.
    static constexpr int downloadStallTimeoutMs = 30000;
    static constexpr qint64 maxAnswerSize = 64 * 1024;

signals:
    void checkingFinished(bool needUpdate);
    void finished();
    void progressChanged(int progress);
    void remainingSizeChanged(double remainingSize);
    void loadingSpeedChanged(double loadingSpeed);
    void phaseChanged(QString phase);
    void updateFailed(LauncherUpdater::Failure failure);

private slots:
    void onError(QString errorStr);
    void onProgress(qlonglong done, qlonglong total);

private:
    void onCheckFinished();
    void onDownloadData();
    void onDownloadFinished();
    void loadUpdates(const QString &url);
    void processUpdateArc(const QString &archivePath);
    void startExtract(const QString &archivePath, const QString &outputDir);
    void startUpdater();
    void clearData();
    void fail(Failure failure, const QString &logText);
    void releaseReply();
    void setPhase(const QString &phase);

    QNetworkAccessManager _networkManager;
    QNetworkReply *_reply = nullptr;
    QThread *_thread = nullptr;
    Unzipper *_unzipper = nullptr;
    int _progress = 0;
    double _remainingSize = 0.0;
    double _loadingSpeed = 0.0;
    QString _phase;

    QByteArray _answerBody;
    QTimer _checkDeadline;
    ReleaseAnswer _release;
    QFile _archive;
    qint64 _received = 0;
    StreamingSha256 _archiveHash;
};
