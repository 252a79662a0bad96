/*
 * Extracts a zip archive into one folder in a single synchronous call to startExtract. It lists
 * the entries through QuaZip and has ArchiveEntryCheck judge the whole list and then each name. It
 * then creates folders one level at a time and streams each file's data through one
 * ZipEntryStream. Every file and folder it creates is recorded, so that any later failure removes
 * them again in rollBack. The lists and the folder cache are cleared at each start, so one object
 * can run several extractions in turn.
 */
#include "selfupdate/Unzipper.h"

#include "selfupdate/ArchiveEntryCheck.h"
#include "selfupdate/ArchiveFileDevice.h"
#include "selfupdate/ZipEntryStream.h"
#include "services/CoreLogging.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <unzip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Turns QuaZip's view of an entry into the fields ArchiveEntryCheck judges. A name ending in '/'
// is a folder, and isRegularFile is true only for three file-type values of the Unix mode and
// false for any other.
ArchiveEntry describe(const QuaZipFileInfo64 &info)
{
    ArchiveEntry entry;
    entry.name = info.name;
    entry.isDirectory = info.name.endsWith(QLatin1Char('/'));
    // Archives made on Unix carry the file type in the upper half of the external attributes.
    const quint32 unixMode = info.externalAttr >> 16;
    const quint32 fileType = unixMode & 0170000;
    entry.isRegularFile = fileType == 0 || fileType == 0100000 || fileType == 0040000;
    entry.isEncrypted = info.isEncrypted();
    entry.method = info.method;
    entry.compressedSize = info.compressedSize;
    entry.uncompressedSize = info.uncompressedSize;
    return entry;
}

}

Unzipper::Unzipper(QObject *parent)
    : QObject(parent)
{
}

Unzipper::~Unzipper() = default;

void Unzipper::setArcFilename(const QString &arcFilename)
{
    _arcFilename = arcFilename;
}

void Unzipper::setOutputDir(const QString &outputDir)
{
    _outputDir = outputDir;
}

void Unzipper::startExtract()
{
    qCInfo(lcSelfUpdate) << "Start extracting!";
    qCInfo(lcSelfUpdate) << "Archive filename: " << _arcFilename;
    _extractedFiles.clear();
    _createdFolders.clear();
    _knownFolders.clear();

    // Declared before the QuaZip, so the device is destroyed after the zip object that reads it.
    ArchiveFileDevice archive(_arcFilename);
    QuaZip zip(&archive);
    zip.setUtf8Enabled(true);
    // With auto-close off, closing the QuaZip leaves the archive device open for the raw reads
    // made while streaming.
    zip.setAutoClose(false);
    QList<QuaZipFileInfo64> infos;
    // A device or zip that cannot be opened gives an empty list, so both cases end as "no files".
    if (archive.open(QIODevice::ReadOnly) && zip.open(QuaZip::mdUnzip))
        infos = zip.getFileInfoList64();
    // Only this path answers with extractStarted(false). Every later path emits
    // extractStarted(true) and then exactly one extractFinished.
    if (infos.isEmpty()) {
        qCInfo(lcSelfUpdate) << "Files count == 0. Abort!";
        emit extractStarted(false);
        return;
    }
    // At least 1 here, so the progress division below never divides by zero.
    _filesCount = infos.size();
    emit extractStarted(true);
    qCInfo(lcSelfUpdate) << "Count of files for extract: " << _filesCount;

    QList<ArchiveEntry> entries;
    entries.reserve(infos.size());
    for (const QuaZipFileInfo64 &info : qAsConst(infos))
        entries.append(describe(info));
    // The whole list is judged before anything is written, together with the archive's size on
    // disk.
    const QString problem = ArchiveEntryCheck::problem(entries, quint64(QFileInfo(_arcFilename).size()));
    if (!problem.isEmpty()) {
        qCWarning(lcSelfUpdate) << "Archive refused:" << problem;
        emit extractFinished(false);
        return;
    }

    QDir target(_outputDir);
    if (!target.exists() && !QDir().mkpath(target.absolutePath())) {
        qCWarning(lcSelfUpdate) << "Cannot create the output folder" << target.absolutePath();
        emit extractFinished(false);
        return;
    }
    // The canonical path resolves links in the output folder itself, so the prefix test on each
    // destination compares real paths.
    const QString targetPath = QFileInfo(target.absolutePath()).canonicalFilePath();
    if (!zip.goToFirstFile()) {
        qCInfo(lcSelfUpdate) << "Cant go to first file. Abort!";
        emit extractFinished(false);
        return;
    }
    ZipEntryStream stream;
    do {
        // The first entry that fails stops the walk, and rollBack removes what was made and
        // reports the failure.
        if (!extractCurrentEntry(zip, stream, targetPath, zip.getCurrentFileName())) {
            rollBack();
            return;
        }
        // Folder entries count too. For example, 3 of 12 entries done gives 0.25.
        emit progressChanged(double(_extractedFiles.size()) / _filesCount);
    } while (zip.goToNextFile());
    // goToNextFile returns false both at the normal end of the list and on a read error; the error
    // is read before close so that only the normal end is accepted.
    const int walkError = zip.getZipError();
    zip.close();
    if (walkError != UNZ_OK && walkError != UNZ_END_OF_LIST_OF_FILE) {
        rollBack();
        return;
    }
    if (zip.getZipError() != UNZ_OK) {
        rollBack();
        return;
    }
    emit extractFinished(true);
}

// Makes sure each folder of relativeFolder exists under targetPath as a real folder. For example,
// "a/b/" checks "T/a" and then "T/a/b". Folders that already exist are accepted but not recorded,
// so the roll-back only ever removes new ones.
bool Unzipper::preparePath(const QString &targetPath, const QString &relativeFolder)
{
    // Created one level at a time so that a link planted in the way is noticed, not followed.
    QString path = targetPath;
    if (relativeFolder.isEmpty())
        return true;
    const QStringList components = relativeFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &component : components) {
        path += QLatin1Char('/') + component;
        // Cached folders skip the file-system checks for later entries in the same folder.
        if (_knownFolders.contains(path))
            continue;
        const QFileInfo info(path);
        if (info.isSymLink()) {
            qCWarning(lcSelfUpdate) << "A link stands in the way of" << path;
            return false;
        }
        if (info.isDir()) {
            _knownFolders.insert(path);
            continue;
        }
        // An existing file in the way is refused rather than replaced.
        if (info.exists() || !QDir().mkdir(path))
            return false;
        _createdFolders.append(path);
        _knownFolders.insert(path);
    }
    return true;
}

bool Unzipper::extractCurrentEntry(QuaZip &zip, ZipEntryStream &stream, const QString &targetPath, const QString &name)
{
    // Two tests apply: ArchiveEntryCheck's verdict on the name, and the cleaned destination must
    // lie strictly inside the target. For example, target "/t" with name "a/../../x" cleans to
    // "/x", which fails. The trailing '/' in the prefix also keeps a sibling such as "/t2" out.
    const QString reason = ArchiveEntryCheck::nameProblem(name);
    const QString destination = QDir::cleanPath(targetPath + QLatin1Char('/') + name);
    if (!reason.isEmpty() || !destination.startsWith(targetPath + QLatin1Char('/'))) {
        qCWarning(lcSelfUpdate) << "Entry outside the output folder:" << name;
        return false;
    }
    // Folder entries only need their path made. They are listed as extracted so that the progress
    // count includes them.
    if (name.endsWith(QLatin1Char('/'))) {
        if (!preparePath(targetPath, name))
            return false;
        _extractedFiles.append(destination);
        return true;
    }
    // These are the entry's parent folders; a name without '/' goes straight into the target.
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (!preparePath(targetPath, slash < 0 ? QString() : name.left(slash)))
        return false;

    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        return false;
    // Opening the entry raw makes the zip reader check its local header against the central
    // directory and tells where its data starts; the data itself is streamed in large blocks.
    ZipEntryData data;
    {
        QuaZipFile in(&zip);
        int method = 0;
        int level = 0;
        // The last argument opens the entry raw, so no decompression is set up here.
        if (!in.open(QIODevice::ReadOnly, &method, &level, true))
            return false;
        data.offset = qint64(unzGetCurrentFileZStreamPos64(zip.getUnzFile()));
        // Closed before streaming, which then reads the same device directly from the recorded
        // offset.
        in.close();
    }
    // Sizes and CRC come from the zip's file info, and ZipEntryStream holds the written data to
    // them.
    data.method = info.method;
    data.compressedSize = info.compressedSize;
    data.uncompressedSize = info.uncompressedSize;
    data.crc = info.crc;

    // An existing link at the destination is replaced, never written through.
    if (QFileInfo(destination).isSymLink() && !QFile::remove(destination))
        return false;
    QFile out(destination);
    // Truncate empties a file that already exists. Unbuffered hands the large blocks straight to
    // the file.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    // Recorded before any data is written, so a half-written file is removed by the roll-back as
    // well.
    _extractedFiles.append(destination);
    bool ok = stream.copy(*zip.getIoDevice(), data, out);
    // Flush runs even after a failed copy, and a failed flush fails the entry.
    ok = out.flush() && ok;
    out.close();
    if (ok) {
        const QFile::Permissions mode = info.getPermissions();
        // When the archive grants execute to the owner, execute is added for owner, user, group
        // and others. The other permission bits stay as the file was created.
        if (mode & (QFileDevice::ExeOwner | QFileDevice::ExeUser))
            out.setPermissions(out.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser
                               | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    return ok;
}

void Unzipper::rollBack()
{
    // Files and links are removed here, and real folders are left to the loop below. Failed
    // removals are not reported.
    for (const QString &path : qAsConst(_extractedFiles)) {
        if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
            QFile::remove(path);
    }
    // Folders go deepest first and only when nothing else lies in them.
    for (auto it = _createdFolders.crbegin(); it != _createdFolders.crend(); ++it)
        QDir().rmdir(*it);
    // Cleared so that the recorded paths are not touched again by a later run.
    _extractedFiles.clear();
    _createdFolders.clear();
    emit extractFinished(false);
}
