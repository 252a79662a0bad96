/*
 * Runs the launcher's self-update as a chain of asynchronous steps on one object: a size-capped
 * check request, verification of the signed answer, a download streamed into an archive file and
 * hashed as it is written, extraction on a worker thread, and a detached start of the updater
 * program followed by quitting the launcher. Each step starts the next from its finished handler,
 * and at most one network reply is held in _reply at a time. checkUpdates does nothing while a
 * reply or an extraction thread is alive, so a check cannot overlap a running update. Every
 * abandonment after a newer build is found goes through fail(), which logs and emits updateFailed.
 */
#include "selfupdate/LauncherUpdater.h"

#include "BuildConfig.h"
#include "platform/ExecutableName.h"
#include "selfupdate/ReleaseKey.h"
#include "services/CoreLogging.h"
#include "selfupdate/Unzipper.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QThread>
#include <QUrlQuery>

namespace {

const QString archiveName = QStringLiteral("launcher_update.zip");
const QString extractFolderName = QStringLiteral("tmp_launcher_updates");

QString executableName(const QString &windowsName)
{
    return QString::fromStdString(platform::executableFileName(windowsName.toStdString()));
}

}

LauncherUpdater::LauncherUpdater(QObject *parent)
    : QObject(parent)
{
    // Registered by name so that Failure values can cross queued connections and reach the window.
    qRegisterMetaType<LauncherUpdater::Failure>("LauncherUpdater::Failure");
    _checkDeadline.setSingleShot(true);
    _checkDeadline.setInterval(checkTimeoutMs);
    // Aborting makes the reply finish with an error, which onCheckFinished treats as no answer at
    // all.
    connect(&_checkDeadline, &QTimer::timeout, this, [this] {
        if (_reply)
            _reply->abort();
    });
    // Removes an archive or extraction folder left in the current directory by an earlier attempt.
    clearData();
}

LauncherUpdater::~LauncherUpdater()
{
    if (_thread)
        _thread->deleteLater();
}

void LauncherUpdater::clearData()
{
    // Both leftovers live in the current directory, the same folder that startUpdater later passes
    // to the updater as its target.
    QDir current = QDir::current();
    if (current.exists(extractFolderName)) {
        QDir extracted(current.filePath(extractFolderName));
        extracted.removeRecursively();
    }
    if (QFile::exists(current.filePath(archiveName)))
        QFile::remove(current.filePath(archiveName));
}

void LauncherUpdater::checkUpdates()
{
    // A reply or extraction thread still alive means a check or an update is under way.
    if (_reply || _thread)
        return;
    qCDebug(lcSelfUpdate) << "Launcher updater: check updates!";
    QUrl address(Quillon::UrlsManager::instance().launcherUpdateUrl(), QUrl::TolerantMode);
    qCDebug(lcSelfUpdate) << "Url: " << address.toString();
    QUrlQuery query;
    const QString stage = Quillon::Settings::instance().stage();
    if (!stage.isEmpty())
        query.addQueryItem(QStringLiteral("stage"), stage);
    query.addQueryItem(QStringLiteral("architecture"), BuildConfig::releaseArchitecture);
    address.setQuery(query);

    QNetworkRequest request(address);
    // The transfer timeout only fires when no data moves; the deadline timer bounds the whole
    // check.
    request.setTransferTimeout(checkTimeoutMs);
    _answerBody.clear();
    _reply = _networkManager.get(request);
    connect(_reply, &QNetworkReply::readyRead, this, [this] {
        // The read is capped so the body never grows past maxAnswerSize + 1: with 65,530 bytes
        // held, at most 7 more are read, and reaching 65,537 trips the limit.
        _answerBody += _reply->read(maxAnswerSize + 1 - _answerBody.size());
        // An answer this long is no release answer: stop reading and treat it as none.
        if (_answerBody.size() > maxAnswerSize) {
            _answerBody.clear();
            _reply->abort();
        }
    });
    connect(_reply, &QNetworkReply::finished, this, &LauncherUpdater::onCheckFinished);
    // A service that answers slowly must not hold the player up: the whole check has a deadline.
    _checkDeadline.start();
}

void LauncherUpdater::onCheckFinished()
{
    _checkDeadline.stop();
    // On an error or abort the partial body is dropped so that nothing half-received is parsed.
    if (_reply->error() == QNetworkReply::NoError)
        _answerBody += _reply->read(maxAnswerSize + 1 - _answerBody.size());
    else
        _answerBody.clear();
    // An empty or oversized body parses to build number 0.
    const ReleaseAnswer answer = ReleaseAnswer::parse(_answerBody.size() > maxAnswerSize ? QByteArray() : _answerBody);
    // Taken before releaseReply deletes the reply; check() lets the archive sit on this host and
    // port.
    const QUrl serviceAddress = _reply->url();
    releaseReply();
    // Compared before any signature check, so an unparsable or older answer only reports that
    // there is no update.
    if (answer.buildNumber <= BuildConfig::buildNumber) {
        qCDebug(lcSelfUpdate) << "No updates available.";
        emit checkingFinished(false);
        return;
    }
    qCDebug(lcSelfUpdate) << "NEED UPDATE LAUNCHER!";
    const ReleaseKey key = ReleaseKey::fromHex(BuildConfig::releasePublicKeyHex);
    if (!key.isValid()) {
        fail(NotVerified, QStringLiteral("the built-in release key is missing or weak"));
        return;
    }
    Quillon::Settings &settings = Quillon::Settings::instance();
    const ReleaseAnswer::Verdict verdict
        = answer.check(key, QDateTime::currentDateTimeUtc(), settings.verifiedLauncherBuild(), settings.stage(),
                       BuildConfig::releaseArchitecture, serviceAddress, BuildConfig::releaseDownloadHosts);
    if (verdict != ReleaseAnswer::Verdict::Accepted) {
        fail(NotVerified, QStringLiteral("release answer for build %1 refused: %2")
                              .arg(answer.buildNumber)
                              .arg(ReleaseAnswer::describe(verdict)));
        return;
    }
    // Remembered before the download, so that an older answer replayed later is refused.
    if (answer.buildNumber > settings.verifiedLauncherBuild())
        settings.setVerifiedLauncherBuild(answer.buildNumber);
    // Kept because the download handlers measure the archive against its signed size and hash.
    _release = answer;
    loadUpdates(answer.fileName);
}

void LauncherUpdater::loadUpdates(const QString &url)
{
    qCDebug(lcSelfUpdate) << "Start load updates.";
    qCDebug(lcSelfUpdate) << "Url: " << url;
    setPhase(QStringLiteral("Downloading"));

    // The archive goes to disk as it arrives, hashed on the way, never whole into memory.
    clearData();
    _archive.setFileName(QDir::current().absoluteFilePath(archiveName));
    if (!_archive.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCInfo(lcSelfUpdate) << "Cant open file: " << _archive.fileName();
        qCInfo(lcSelfUpdate) << "Abort!";
        fail(DownloadFailed, QStringLiteral("the archive file cannot be written"));
        return;
    }
    // The hash must be restarted because an earlier finishHex left it finalized.
    _received = 0;
    _archiveHash.reset();
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // This bounds only a stall, not the length of the whole download.
    request.setTransferTimeout(downloadStallTimeoutMs);
    _reply = _networkManager.get(request);
    connect(_reply, &QNetworkReply::downloadProgress, this, &LauncherUpdater::onProgress);
    connect(_reply, &QNetworkReply::readyRead, this, &LauncherUpdater::onDownloadData);
    connect(_reply, &QNetworkReply::finished, this, &LauncherUpdater::onDownloadFinished);
}

void LauncherUpdater::onDownloadData()
{
    // Never more than the signed size is read: a longer body is refused at the end.
    const QByteArray chunk = _reply->read(qMax<qint64>(0, _release.size + 1 - _received));
    if (_received + chunk.size() > _release.size) {
        // Counting the excess marks the download as oversized, which onDownloadFinished reports as
        // NotVerified.
        _received += chunk.size();
        _reply->abort();
        return;
    }
    _received += chunk.size();
    _archiveHash.add(chunk.constData(), chunk.size());
    // A failed write aborts the reply, so the download finishes with an error and is reported
    // through onError.
    if (_archive.write(chunk) != chunk.size())
        _reply->abort();
}

void LauncherUpdater::onDownloadFinished()
{
    const bool received = _reply->error() == QNetworkReply::NoError;
    // Drains what arrived after the last readyRead before the totals are judged.
    if (received)
        onDownloadData();
    // Taken before releaseReply deletes the reply.
    const QString errorText = _reply->errorString();
    releaseReply();
    // A failed flush counts as an unwritten archive.
    const bool written = _archive.flush();
    _archive.close();
    // The hash is finalized only when exactly the signed size arrived without error; an oversized
    // body or a wrong hash is refused as unverified.
    if (_received > _release.size || (received && _received == _release.size && _archiveHash.finishHex() != _release.sha256Hex)) {
        clearData();
        fail(NotVerified, QStringLiteral("the downloaded archive does not match the signed size and hash"));
        return;
    }
    // Anything else incomplete, such as a network error, a short body or a failed flush, is a
    // download failure: 800 of 1000 bytes with an error lands here.
    if (!received || !written || _received != _release.size) {
        clearData();
        onError(errorText);
        return;
    }
    processUpdateArc(_archive.fileName());
}

void LauncherUpdater::onError(QString errorStr)
{
    fail(DownloadFailed, QStringLiteral("download failed: %1").arg(errorStr));
}

void LauncherUpdater::onProgress(qlonglong done, qlonglong total)
{
    // For example 512 of 2048 bytes gives 25; a total of 0 gives 0 instead of a division by zero.
    _progress = total == 0 ? 0 : int(double(done) / double(total) * 100.0);
    emit progressChanged(_progress);
}

void LauncherUpdater::processUpdateArc(const QString &archivePath)
{
    qCInfo(lcSelfUpdate) << "Extacting archive";
    setPhase(QStringLiteral("Unpacking"));
    qCInfo(lcSelfUpdate) << "Current dir:";
    qCInfo(lcSelfUpdate) << QDir::current();
    QDir current = QDir::current();
    // Removing the old folder keeps stale files from mixing with the new release.
    QDir(current.filePath(extractFolderName)).removeRecursively();
    if (!current.mkdir(extractFolderName)) {
        qCInfo(lcSelfUpdate) << "Cant open file: " << extractFolderName;
        qCInfo(lcSelfUpdate) << "Abort!";
        fail(UnpackFailed, QStringLiteral("the extraction folder cannot be made"));
        return;
    }
    startExtract(archivePath, current.absoluteFilePath(extractFolderName));
}

void LauncherUpdater::startExtract(const QString &archivePath, const QString &outputDir)
{
    // The thread's finished signal deletes both objects; the members only show that an extraction
    // is alive.
    _thread = new QThread;
    _unzipper = new Unzipper;
    qCDebug(lcSelfUpdate) << "Arc file name: " << archivePath;
    _unzipper->setArcFilename(archivePath);
    _unzipper->setOutputDir(outputDir);
    // Moved so that startExtract, triggered by the thread's started signal, runs on the worker.
    _unzipper->moveToThread(_thread);
    connect(_thread, &QThread::started, _unzipper, &Unzipper::startExtract);
    connect(_thread, &QThread::finished, _thread, &QObject::deleteLater);
    connect(_thread, &QThread::finished, _unzipper, &QObject::deleteLater);
    connect(_unzipper, &Unzipper::extractFinished, _thread, &QThread::quit);
    connect(_unzipper, &Unzipper::progressChanged, this, [this](double fraction) {
        _progress = int(fraction * 100.0);
        emit progressChanged(_progress);
    });
    connect(_unzipper, &Unzipper::extractFinished, this, [this](bool success) {
        qCInfo(lcSelfUpdate) << "Extract finished! Success: " << success;
        // Cleared here because deletion is left to the thread's finished connections; this also
        // lets checkUpdates run again.
        _thread = nullptr;
        _unzipper = nullptr;
        // A release that did not unpack completely must never be started.
        if (success)
            startUpdater();
        else
            fail(UnpackFailed, QStringLiteral("the archive could not be extracted"));
    });
    connect(_unzipper, &Unzipper::extractStarted, this, [this](bool success) {
        qCInfo(lcSelfUpdate) << "Extract started! Success: " << success;
        if (!success) {
            // Quitting ends the worker so that its finished signal deletes the thread and the
            // unzipper.
            _thread->quit();
            _thread = nullptr;
            _unzipper = nullptr;
            fail(UnpackFailed, QStringLiteral("the archive lists no entries"));
        }
    });
    _thread->start(QThread::InheritPriority);
}

void LauncherUpdater::startUpdater()
{
    const QDir folder(QDir::current().absoluteFilePath(extractFolderName));
    const QString program = folder.absoluteFilePath(executableName(QStringLiteral("UpdProgram.exe")));
    qCInfo(lcSelfUpdate) << "Start UpdProgram";
    qCInfo(lcSelfUpdate) << "Program: " << program;
    qCInfo(lcSelfUpdate) << "Work dir: " << folder.absolutePath();
    // The updater waits for this process to end, replaces the launcher's files in its folder and
    // starts the launcher again.
    const QStringList arguments{QStringLiteral("--pid"), QString::number(QCoreApplication::applicationPid()),
                                QStringLiteral("--target"), QDir::currentPath(),
                                QStringLiteral("--launcher"), QCoreApplication::applicationFilePath()};
    // The updater runs from the extracted folder and is told which process to wait for, which
    // folder to replace and which program to restart.
    if (!QProcess::startDetached(program, arguments, folder.absolutePath())) {
        fail(UpdaterNotStarted, QStringLiteral("the updater program could not be started"));
        return;
    }
    // The launcher quits only once the updater is running; the updater waits for this process to
    // end.
    QCoreApplication::quit();
}

void LauncherUpdater::fail(Failure failure, const QString &logText)
{
    qCWarning(lcSelfUpdate) << "Launcher update abandoned:" << logText;
    emit updateFailed(failure);
}

void LauncherUpdater::releaseReply()
{
    // Disconnected so that late signals, such as finished after an abort, no longer reach handlers
    // that expect _reply to be set.
    _reply->disconnect(this);
    // Deleted later because this runs inside the reply's own signal handler.
    _reply->deleteLater();
    _reply = nullptr;
}

void LauncherUpdater::setPhase(const QString &phase)
{
    _phase = phase;
    emit phaseChanged(_phase);
}
