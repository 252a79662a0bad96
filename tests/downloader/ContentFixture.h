#pragma once

#include "Signature.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// A game build folder, a signing key and a content folder for one test: builds are
// generated, published into the content folder and described by a downloader.json
// that ORV_DOWNLOADER_CONFIG points at.
class ContentFixture
{
public:
    explicit ContentFixture(const QString &contentRoot);

    QString buildDir() const { return _work.filePath(QStringLiteral("build")); }
    QString gameDir() const { return _work.filePath(QStringLiteral("game")); }
    QString workPath(const QString &name) const { return _work.filePath(name); }
    const orv::dl::SigningKey &key() const { return _key; }

    // Writes size bytes of seeded data (compressible = long runs of text, otherwise random).
    static void writeData(const QString &path, qint64 size, quint32 seed, bool compressible = false);
    // Overwrites count bytes at offset with different bytes.
    static void flipBytes(const QString &path, qint64 offset, int count);
    // A few files of mixed kinds, about totalBytes in all.
    void makeBuild(qint64 totalBytes, quint32 seed);
    // Publishes buildDir(); returns the stored bytes an update from fromBuild needs (-1 on failure).
    qint64 publish(quint64 fromBuild = 0, quint64 number = 0);
    // Writes downloader.json for this content address and sets ORV_DOWNLOADER_CONFIG.
    void writeConfig(const QString &contentUrl, const QJsonObject &extra = QJsonObject());

    // Empty when the game folder holds exactly the files of buildDir() (besides the
    // state folder and the names in ignore); otherwise the first difference.
    QString compareTree(const QStringList &ignore = QStringList()) const;

private:
    QTemporaryDir _work;
    QString _contentRoot;
    orv::dl::SigningKey _key;
};
