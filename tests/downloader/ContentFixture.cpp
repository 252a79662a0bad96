/*
 * Prepares on-disk content for downloader tests: a temporary work folder with build and game
 * subfolders, plus a caller-chosen content folder. makeBuild fills the build folder with seeded
 * files, publish runs the publisher over it and signs with the fixture's key, and writeConfig
 * writes downloader.json with that key's public half and exports its path. After a download,
 * compareTree checks the game folder against the build folder. Everything relies on the
 * constructor having generated _key and made the folders first.
 */
#include "ContentFixture.h"

#include "Publisher.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>

ContentFixture::ContentFixture(const QString &contentRoot)
    : _contentRoot(contentRoot)
{
    // The key is generated here because publish signs with it and writeConfig embeds its public
    // half.
    _key.generate();
    QDir().mkpath(buildDir());
    QDir().mkpath(_contentRoot);
}

// Writes in 64 KiB blocks and trims the last one. For example, size 100000 writes 65536 and then
// 34464 bytes, and size 0 writes nothing and leaves an empty file. The same seed always gives the
// same bytes.
void ContentFixture::writeData(const QString &path, qint64 size, quint32 seed, bool compressible)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QRandomGenerator random(seed);
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += block.size()) {
        if (compressible) {
            for (int i = 0; i < block.size(); ++i)
                block[i] = char("orv game data "[(i / 7 + int(random.bounded(3))) % 14]);
        } else {
            // 65536 is a multiple of 4, so block.size() / 4 random words fill the whole block.
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        }
        file.write(block.constData(), qMin<qint64>(block.size(), size - written));
    }
}

// Inverts each byte, so every byte read differs from what it was. The second seek is needed
// because the read moved the position past the bytes. Near the end of the file, read returns fewer
// bytes and only those are flipped.
void ContentFixture::flipBytes(const QString &path, qint64 offset, int count)
{
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.seek(offset);
    QByteArray bytes = file.read(count);
    for (char &byte : bytes)
        byte = char(~byte);
    file.seek(offset);
    file.write(bytes);
}

// Splits totalBytes into halves, quarters and eighths. For 6 MiB that gives big.pak 3 MiB random,
// text.dat 1.5 MiB compressible, and the two maps 768 KiB each, one random and one compressible.
// An empty file and a script are added too. Distinct seeds keep the files different from each
// other.
void ContentFixture::makeBuild(qint64 totalBytes, quint32 seed)
{
    writeData(buildDir() + QStringLiteral("/data/big.pak"), totalBytes / 2, seed);
    writeData(buildDir() + QStringLiteral("/data/text.dat"), totalBytes / 4, seed + 1, true);
    writeData(buildDir() + QStringLiteral("/maps/one.map"), totalBytes / 8, seed + 2);
    writeData(buildDir() + QStringLiteral("/maps/two.map"), totalBytes / 8, seed + 3, true);
    writeData(buildDir() + QStringLiteral("/empty.txt"), 0, seed + 4);
    QFile client(buildDir() + QStringLiteral("/client"));
    client.open(QIODevice::WriteOnly);
    client.write("#!/bin/sh\necho demo\n");
    client.close();
    // The owner execute bit set here is what compareTree compares between the build and game
    // trees.
    client.setPermissions(client.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

// Publishes the build folder as build number, signed with _key. It returns the stored bytes the
// report lists for the update starting at fromBuild, or -1 if publishing fails or no such update
// is listed.
qint64 ContentFixture::publish(quint64 fromBuild, quint64 number)
{
    orv::publish::Publisher::Options options;
    options.buildFolder = buildDir().toStdString();
    options.contentFolder = _contentRoot.toStdString();
    options.build = number;
    // A small pack size makes even a few-MiB build span several packs.
    options.packSize = 4 * 1024 * 1024;  // several packs even for small test builds
    orv::publish::Publisher publisher(options, _key);
    orv::publish::Publisher::Report report;
    std::string error;
    if (!publisher.publish(report, error)) {
        qWarning("publish failed: %s", error.c_str());
        return -1;
    }
    for (const auto &update : report.updates) {
        if (update.fromBuild == fromBuild)
            return qint64(update.bytes);
    }
    return -1;
}

// Writes defaults for channel, low_speed_seconds and max_retries. Members of extra are inserted
// afterwards, so a key they share replaces the default. The environment variable is set in this
// process, so processes started later inherit it.
void ContentFixture::writeConfig(const QString &contentUrl, const QJsonObject &extra)
{
    QJsonObject config{{QStringLiteral("content_url"), contentUrl},
                       {QStringLiteral("channel"), QStringLiteral("live")},
                       {QStringLiteral("public_key"),
                        QString::fromStdString(orv::dl::Signature::publicKeyToBase64(_key.publicKey()))},
                       {QStringLiteral("low_speed_seconds"), 2},
                       {QStringLiteral("max_retries"), 4}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        config.insert(it.key(), it.value());
    const QString path = workPath(QStringLiteral("downloader.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QJsonDocument(config).toJson());
    file.close();
    qputenv("ORV_DOWNLOADER_CONFIG", path.toUtf8());
}

// Lists both trees recursively, hidden files included, as sorted relative paths without the .orv/
// state folder. The names in ignore are removed from the game side only. Then, for each file, it
// compares size, bytes and the owner execute bit, and returns a message for the first difference
// or an empty string when the trees match.
QString ContentFixture::compareTree(const QStringList &ignore) const
{
    const auto listFiles = [](const QString &root) {
        QStringList files;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(root).relativeFilePath(it.next());
            if (!relative.startsWith(QStringLiteral(".orv/")))
                files << relative;
        }
        files.sort();
        return files;
    };
    const QStringList expected = listFiles(buildDir());
    QStringList actual = listFiles(gameDir());
    for (const QString &name : ignore)
        actual.removeAll(name);
    if (expected != actual)
        return QStringLiteral("file lists differ: expected ") + expected.join(',') + QStringLiteral(" got ")
            + actual.join(',');
    for (const QString &name : expected) {
        QFile a(buildDir() + '/' + name);
        QFile b(gameDir() + '/' + name);
        a.open(QIODevice::ReadOnly);
        b.open(QIODevice::ReadOnly);
        // The || short-circuits, so readAll runs only for files of equal size.
        if (a.size() != b.size() || a.readAll() != b.readAll())
            return QStringLiteral("content differs: ") + name;
        if ((a.permissions() & QFileDevice::ExeOwner) != (b.permissions() & QFileDevice::ExeOwner))
            return QStringLiteral("mode differs: ") + name;
    }
    return QString();
}
