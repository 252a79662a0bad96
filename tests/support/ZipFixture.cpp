/*
 * Builds a zip archive in memory from a list of entry specs and writes it to the given path in one
 * go. The three helpers fill a spec for a regular file, a folder or a symbolic link with the
 * matching Unix type and mode bits.
 */
#include "ZipFixture.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QFile>

#include <zlib.h>

bool ZipFixture::write(const QString &path, const QList<ZipEntrySpec> &entries)
{
    // Built in memory: minizip writes in small pieces, slow on a busy disk.
    QBuffer buffer;
    QuaZip zip(&buffer);
    // Zip64 only above 60000 entries, below the 65535 a plain zip can count, so ordinary fixtures
    // stay in the classic format.
    zip.setZip64Enabled(entries.size() > 60000);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntrySpec &entry : entries) {
        QuaZipNewInfo info(entry.name);
        // The Unix mode goes in the upper 16 bits of the external attributes, e.g. 0120777 marks a
        // symbolic link.
        info.externalAttr = entry.unixMode << 16;
        QuaZipFile out(&zip);
        // The CRC is computed before open and handed to it, since the encryption header of a
        // password entry needs it before any data is written.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()),
                                          uInt(entry.data.size())));
        const QByteArray password = entry.password.toUtf8();
        if (!out.open(QIODevice::WriteOnly, info, password.isEmpty() ? nullptr : password.constData(), crc,
                      entry.stored ? 0 : Z_DEFLATED, entry.stored ? 0 : Z_DEFAULT_COMPRESSION))
            return false;
        if (out.write(entry.data) != entry.data.size())
            return false;
        out.close();
        if (out.getZipError() != ZIP_OK)
            return false;
    }
    // Closing writes the central directory into the buffer, so the buffer holds a complete archive
    // only after this.
    zip.close();
    QFile file(path);
    return zip.getZipError() == ZIP_OK && file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.size();
}

ZipEntrySpec ZipFixture::file(const QString &name, const QByteArray &data, bool executable)
{
    return ZipEntrySpec{name, data, executable ? 0100755u : 0100644u, QString(), false};
}

ZipEntrySpec ZipFixture::folder(const QString &name)
{
    return ZipEntrySpec{name, QByteArray(), 0040755u, QString(), false};
}

ZipEntrySpec ZipFixture::link(const QString &name, const QString &target)
{
    // A link's data is its target path, and it is stored uncompressed.
    return ZipEntrySpec{name, target.toUtf8(), 0120777u, QString(), true};
}
