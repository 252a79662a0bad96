/*
 * Walks every entry below a folder, hidden and system ones included, without following links, and
 * keys each by its path relative to that folder, so two snapshots of a tree can be compared with
 * plain QMap equality.
 */
#include "TreeFingerprint.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QMap<QString, QByteArray> treeFingerprint(const QString &folder)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(folder).relativeFilePath(path);
        if (info.isSymLink()) {
            result.insert(name, "link:" + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isDir()) {
            result.insert(name, "folder");
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            // The value joins "file:", the permission flags as a number, a colon and the whole
            // content, so a change of mode or of a single byte changes it.
            result.insert(name, "file:" + QByteArray::number(int(info.permissions())) + ':' + file.readAll());
        }
    }
    return result;
}
