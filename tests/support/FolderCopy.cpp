/*
 * Copies the matching files of one folder tree into another, keeping each file's path relative to
 * the source.
 */
#include "FolderCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace FolderCopy {

bool copy(const QString &from, const QString &to, const QStringList &nameFilters)
{
    // Only files are listed, so target folders are made on demand and empty source folders are not
    // copied.
    QDirIterator it(from, nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        // QFile::copy does not overwrite, so a file already at the target makes the whole copy
        // fail.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

}
