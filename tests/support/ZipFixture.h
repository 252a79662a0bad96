#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// Zip archives made by a test, including the malformed ones an attacker could send.
struct ZipEntrySpec {
    QString name;
    QByteArray data;
    quint32 unixMode = 0100644;  // file type and permissions, as zip tools on Unix store them
    QString password;            // non-empty: the entry is encrypted
    bool stored = false;         // true: no compression, so a test can corrupt the content in place
};

Q_DECLARE_METATYPE(ZipEntrySpec)

class ZipFixture
{
public:
    static bool write(const QString &path, const QList<ZipEntrySpec> &entries);
    // A regular file, a folder ("name/") or a symbolic link to `target`.
    static ZipEntrySpec file(const QString &name, const QByteArray &data, bool executable = false);
    static ZipEntrySpec folder(const QString &name);
    static ZipEntrySpec link(const QString &name, const QString &target);
};
