/*
 * Builds a launcher release: packs a staged folder into launcher-<build>.zip, hashes the archive,
 * signs a message describing it and records it under its stage in releases.json. publish runs
 * these steps in that order and stops at the first failure with a message in error. A
 * ReleaseAnswer is filled in as the steps run, and toJson turns the finished one into the list
 * entry. Each stage holds one entry, so publishing a stage replaces only that stage's release.
 */
#include "LauncherReleasePublisher.h"

#include "Signature.h"
#include "selfupdate/StreamingSha256.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <memory>

namespace {

const QByteArray messageHeader = "orv-launcher-release\n";
const std::string signatureKind = "launcher-release";
constexpr size_t signatureBlobHeader = 8;  // the "ORVSIG1\n" magic in front of the signature
// The signature is the 64 bytes right after the blob header.
constexpr size_t signatureSize = 64;

bool hashFile(const QString &path, QByteArray *hex, qint64 *size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    StreamingSha256 hash;
    std::unique_ptr<char[]> buffer(new char[1 << 20]);
    qint64 got = 0;
    // Reads in 1 MiB chunks; the loop ends on 0 at end of file or -1 on a read error, and only 0
    // counts as success.
    while ((got = file.read(buffer.get(), 1 << 20)) > 0)
        hash.add(buffer.get(), got);
    *hex = hash.finishHex();
    *size = file.size();
    return got == 0;
}

}

bool LauncherReleasePublisher::pack(const QString &folder, const QString &archivePath, QString *error)
{
    QuaZip zip(archivePath);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate)) {
        *error = QStringLiteral("cannot create %1").arg(archivePath);
        return false;
    }
    const QDir root(folder);
    // Hidden and system files are included and subfolders walked; entry names are relative to the
    // staged folder, so stage/bin/a.dll becomes bin/a.dll.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    std::unique_ptr<char[]> buffer(new char[1 << 20]);
    while (it.hasNext()) {
        const QString path = it.next();
        // Links are refused rather than followed, so the archive holds only the staged folder's
        // own files.
        if (QFileInfo(path).isSymLink()) {
            *error = QStringLiteral("%1 is a link; a release holds only files").arg(path);
            return false;
        }
        QFile in(path);
        QuaZipFile out(&zip);
        if (!in.open(QIODevice::ReadOnly)
            || !out.open(QIODevice::WriteOnly, QuaZipNewInfo(root.relativeFilePath(path), path))) {
            *error = QStringLiteral("cannot pack %1").arg(path);
            return false;
        }
        qint64 got = 0;
        while ((got = in.read(buffer.get(), 1 << 20)) > 0)
            out.write(buffer.get(), got);
        // Closed before the error check so the check covers the entry's last write; got < 0
        // catches a failed read.
        out.close();
        if (got < 0 || out.getZipError() != ZIP_OK) {
            *error = QStringLiteral("cannot pack %1").arg(path);
            return false;
        }
    }
    zip.close();
    if (zip.getZipError() != ZIP_OK) {
        *error = QStringLiteral("cannot write %1").arg(archivePath);
        return false;
    }
    return true;
}

bool LauncherReleasePublisher::sign(ReleaseAnswer &answer, const QString &keyPath, QString *error)
{
    orv::dl::SigningKey key;
    std::string keyError;
    if (!key.load(keyPath.toStdString(), keyError)) {
        *error = QString::fromStdString(keyError);
        return false;
    }
    // The signing key prefixes "orv-<kind>\n", which is the message's own first line.
    const QByteArray message = answer.signedMessage();
    const std::string blob = key.sign(signatureKind, message.mid(messageHeader.size()).toStdString());
    // Checked after signing: unless the message starts with messageHeader, the key's prefix would
    // not rebuild it, so nothing is kept. A usable blob is at least 8 + 64 = 72 bytes.
    if (!message.startsWith(messageHeader) || blob.size() < signatureBlobHeader + signatureSize) {
        *error = QStringLiteral("cannot sign with %1").arg(keyPath);
        return false;
    }
    // Keeps bytes 8 to 71 of the blob and drops the magic.
    answer.signature = QByteArray(blob.data() + signatureBlobHeader, int(signatureSize));
    return true;
}

QJsonObject LauncherReleasePublisher::toJson(const ReleaseAnswer &answer)
{
    return QJsonObject{{QStringLiteral("build_number"), answer.buildNumber},
                       {QStringLiteral("file_name"), answer.fileName},
                       {QStringLiteral("size"), double(answer.size)},
                       {QStringLiteral("sha256"), QString::fromLatin1(answer.sha256Hex)},
                       {QStringLiteral("expires"), answer.expires},
                       {QStringLiteral("stage"), answer.stage},
                       {QStringLiteral("architecture"), answer.architecture},
                       {QStringLiteral("signature"), QString::fromLatin1(answer.signature.toBase64())}};
}

bool LauncherReleasePublisher::publish(const Options &options, QString *error)
{
    // A build number of 0 or less, an empty architecture or a staged path that is not a folder
    // stops publishing before anything is written.
    if (options.buildNumber <= 0 || options.architecture.isEmpty() || !QFileInfo(options.stagedFolder).isDir()) {
        *error = QStringLiteral("a staged launcher folder, a build number and an architecture are needed");
        return false;
    }
    if (!QDir().mkpath(options.outputFolder)) {
        *error = QStringLiteral("cannot create %1").arg(options.outputFolder);
        return false;
    }
    const QDir output(options.outputFolder);
    ReleaseAnswer answer;
    answer.buildNumber = options.buildNumber;
    // Build 1234 gives launcher-1234.zip in the output folder.
    answer.fileName = QStringLiteral("launcher-%1.zip").arg(options.buildNumber);
    answer.stage = options.stage;
    answer.architecture = options.architecture;
    // Expiry is the current UTC time plus validDays, e.g. 30 days, in ISO format.
    answer.expires = QDateTime::currentDateTimeUtc().addDays(options.validDays).toString(Qt::ISODate);
    const QString archivePath = output.filePath(answer.fileName);
    if (!pack(options.stagedFolder, archivePath, error))
        return false;
    if (!hashFile(archivePath, &answer.sha256Hex, &answer.size)) {
        *error = QStringLiteral("cannot read %1").arg(archivePath);
        return false;
    }
    if (!sign(answer, options.keyPath, error))
        return false;

    // Other stages' releases stay as they were.
    const QString listPath = output.filePath(QStringLiteral("releases.json"));
    QFile existing(listPath);
    QJsonObject list;
    // A missing, unreadable or non-JSON list starts as an empty object.
    if (existing.open(QIODevice::ReadOnly))
        list = QJsonDocument::fromJson(existing.readAll()).object();
    QJsonObject stages = list.value(QStringLiteral("stages")).toObject();
    // Replaces this stage's previous entry, if any.
    stages.insert(options.stage, toJson(answer));
    list.insert(QStringLiteral("stages"), stages);
    // QSaveFile writes to a temporary file and replaces releases.json only on commit, so a failed
    // write keeps the old list.
    QSaveFile out(listPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(list).toJson()) < 0 || !out.commit()) {
        *error = QStringLiteral("cannot write %1").arg(listPath);
        return false;
    }
    return true;
}
