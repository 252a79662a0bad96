/*
 * Checks the crash dump handed to the reporter and drives a small string state machine for sending
 * or discarding it. The constructor runs checkDump once, sets "ready" or "refused" with a reason,
 * and reads the upload address from the launcher's API constants. send repeats the check, hands
 * the dump to a QBreakpadHttpUploader and moves to "sending"; onUploadFinished then settles on
 * "sent" or "failed". send and discard act only from "ready", and after construction every state
 * change goes through setState so QML hears stateChanged.
 */
#include "CrashReport.h"

#include "crash/QBreakpadHttpUploader.h"
#include "platform/ExecutableName.h"
#include "services/UrlsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>

namespace {

const quint32 kMinidumpSignature = 0x504d444d;  // "MDMP"
const quint16 kMinidumpVersion = 0xa793;

}

CrashReport::CrashReport(const QString &applicationFolder, const QString &dumpPathWithoutExtension, QObject *parent)
    : QObject(parent), m_applicationFolder(applicationFolder)
{
    // The dump always gets the ".dmp" extension here, so "<folder>/crashes/abc" becomes
    // "<folder>/crashes/abc.dmp".
    m_dumpFile = dumpPathWithoutExtension + QStringLiteral(".dmp");
    const Check check = checkDump(m_dumpFile, applicationFolder + QStringLiteral("/crashes"));
    switch (check) {
    case Check::Accepted:
        m_state = QStringLiteral("ready");
        // The size is read only for an accepted dump; refused reports keep dumpSize at 0.
        m_dumpSize = QFileInfo(m_dumpFile).size();
        break;
    case Check::Outside:
        m_state = QStringLiteral("refused");
        m_refusal = QStringLiteral("outside");
        break;
    case Check::Missing:
        m_state = QStringLiteral("refused");
        m_refusal = QStringLiteral("missing");
        break;
    case Check::NotMinidump:
        m_state = QStringLiteral("refused");
        m_refusal = QStringLiteral("notMinidump");
        break;
    }
    Quillon::UrlsManager &urls = Quillon::UrlsManager::instance();
    urls.init(applicationFolder + QStringLiteral("/api_constants.json"));
    const QUrl address(urls.crashUploadUrl());
    // Only a valid http or https address is kept; otherwise m_uploadAddress stays empty, canSend
    // is false and send does nothing.
    if (address.isValid() && (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http")))
        m_uploadAddress = address;
}

CrashReport::Check CrashReport::checkDump(const QString &dumpFile, const QString &crashesFolder)
{
    // Only a file directly in the launcher's own dump folder, not a link to somewhere else.
    const QFileInfo dump(dumpFile);
    const QString folder = QFileInfo(crashesFolder).canonicalFilePath();
    // canonicalFilePath is empty when the folder does not exist, which counts as Outside;
    // comparing canonical paths also catches ".." and linked folders in the dump's path.
    if (folder.isEmpty() || QFileInfo(dump.absolutePath()).canonicalFilePath() != folder)
        return Check::Outside;
    // Tested before exists(), which follows links, so a link, even one pointing nowhere, is
    // reported as Outside rather than Missing.
    if (dump.isSymLink())
        return Check::Outside;
    if (!dump.exists())
        return Check::Missing;
    // Below 32 bytes there is no room for the header; above kMaxDumpSize (256 MiB) the dump is
    // refused before it is opened.
    if (!dump.isFile() || dump.size() < 32 || dump.size() > kMaxDumpSize)
        return Check::NotMinidump;
    QFile file(dumpFile);
    if (!file.open(QIODevice::ReadOnly))
        return Check::Missing;
    // Bytes 0 to 3 hold the little-endian signature and bytes 4 and 5 the version; both must
    // match.
    const QByteArray header = file.read(8);
    if (header.size() < 8 || qFromLittleEndian<quint32>(header.constData()) != kMinidumpSignature
        || qFromLittleEndian<quint16>(header.constData() + 4) != kMinidumpVersion)
        return Check::NotMinidump;
    return Check::Accepted;
}

QString CrashReport::launcherVersion() const
{
    return QCoreApplication::applicationVersion();
}

void CrashReport::setRestartLauncher(bool restart)
{
    // Emits only on a real change, so a repeated value does not re-run QML bindings.
    if (restart == m_restartLauncher)
        return;
    m_restartLauncher = restart;
    emit restartLauncherChanged();
}

void CrashReport::setState(const QString &state)
{
    // As in setRestartLauncher, setting the current state again emits nothing.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void CrashReport::send(const QString &comment)
{
    if (!canSend())
        return;
    // Checked again right before use: the folder may have changed while the window was open.
    if (checkDump(m_dumpFile, m_applicationFolder + QStringLiteral("/crashes")) != Check::Accepted) {
        setState(QStringLiteral("failed"));
        return;
    }
    // The uploader is a child of this report, and finished is connected before uploadDump is
    // called.
    m_uploader = new QBreakpadHttpUploader(m_uploadAddress, this);
    m_uploader->setComment(comment.trimmed());
    connect(m_uploader, &QBreakpadHttpUploader::finished, this, &CrashReport::onUploadFinished);
    setState(QStringLiteral("sending"));
    m_uploader->uploadDump(m_dumpFile);
    // When no upload is under way right after the call, the report fails at once and the uploader
    // is released here.
    if (!m_uploader->isUploading()) {
        m_uploader->deleteLater();
        m_uploader = nullptr;
        setState(QStringLiteral("failed"));
    }
}

void CrashReport::onUploadFinished(const QString &answer)
{
    // deleteLater rather than delete, since this slot runs from the uploader's own finished
    // signal.
    m_uploader->deleteLater();
    m_uploader = nullptr;
    // The uploader deletes the dump only when the service took it.
    if (QFileInfo::exists(m_dumpFile)) {
        setState(QStringLiteral("failed"));
        return;
    }
    // Set before setState because reportId notifies through stateChanged; an answer that is not
    // JSON or lacks crash_id leaves it empty while the state still becomes "sent".
    m_reportId = QJsonDocument::fromJson(answer.toUtf8()).object().value(QStringLiteral("crash_id")).toString();
    setState(QStringLiteral("sent"));
}

void CrashReport::discard()
{
    // Only a dump that passed checkDump is removed; a refused path, which may lie outside the
    // crashes folder, is left alone.
    if (m_state != QLatin1String("ready"))
        return;
    QFile::remove(m_dumpFile);
    setState(QStringLiteral("discarded"));
}

void CrashReport::close()
{
    if (m_restartLauncher) {
        // The launcher's file name comes from platform::executableFileName and is looked up in the
        // application folder, which also becomes its working folder.
        const QString launcher =
            m_applicationFolder + QLatin1Char('/') + QString::fromStdString(platform::executableFileName("launcher.exe"));
        QProcess::startDetached(launcher, {}, m_applicationFolder);
    }
    // The launcher runs detached, so quitting here does not end it.
    QCoreApplication::quit();
}
