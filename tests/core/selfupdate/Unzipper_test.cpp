/*
 * Tests Unzipper on archives built with ZipFixture. extract records, in a Run, the first argument
 * of each extractStarted, progressChanged and extractFinished emission. A normal archive must
 * yield its folders, contents and execute bit, with progress reported per entry. A non-archive
 * must report a failed start, and a failing entry must roll back what was already written. Each
 * hostile row must fail cleanly, leave the output folder empty and change nothing outside it;
 * snapshot compares the tree before and after.
 */
#include "selfupdate/Unzipper.h"

#include "ZipFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every file, folder and link below `root` except the output folder, with file contents and
// link targets, so a test sees anything written outside the output folder.
QMap<QString, QByteArray> snapshot(const QString &root, const QString &excluded)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The output folder and everything below it are skipped; contents() checks that folder on
        // its own.
        if (path == excluded || path.startsWith(excluded + QLatin1Char('/')))
            continue;
        const QFileInfo info(path);
        QByteArray content;
        // Links are tested before folders and are never followed, so a link to a folder is
        // recorded by its target and any added or changed link shows.
        if (info.isSymLink())
            content = "link:" + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            content = "folder";
        else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            content = file.readAll();
        }
        tree.insert(path, content);
    }
    return tree;
}

// Relative, sorted paths, so comparisons do not depend on the order in which entries are iterated.
QStringList contents(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// One list per signal, one item per emission.
struct Run {
    QList<bool> started;
    QList<double> progress;
    QList<bool> finished;
};

Run extract(const QString &archive, const QString &output)
{
    Unzipper unzipper;
    unzipper.setArcFilename(archive);
    unzipper.setOutputDir(output);
    QSignalSpy started(&unzipper, &Unzipper::extractStarted);
    QSignalSpy progress(&unzipper, &Unzipper::progressChanged);
    QSignalSpy finished(&unzipper, &Unzipper::extractFinished);
    unzipper.startExtract();
    // No event loop runs after startExtract, so only signals emitted during that call are
    // recorded.
    Run run;
    for (const QList<QVariant> &signal : qAsConst(started))
        run.started << signal.at(0).toBool();
    for (const QList<QVariant> &signal : qAsConst(progress))
        run.progress << signal.at(0).toDouble();
    for (const QList<QVariant> &signal : qAsConst(finished))
        run.finished << signal.at(0).toBool();
    return run;
}

// Flips a byte of an entry's content where the archive holds it as it is (stored, or
// incompressible data that deflate keeps in stored blocks).
void corruptContent(const QString &archive, const QByteArray &content)
{
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray start = content.left(64);
    // Looks for the first 64 bytes of the content in the file and XORs the byte in their middle
    // with 0x55. For a 1024-byte entry, byte at + 32 is flipped.
    const int at = bytes.indexOf(start);
    QVERIFY(at > 0);
    bytes[at + start.size() / 2] = char(bytes[at + start.size() / 2] ^ 0x55);
    file.seek(0);
    file.write(bytes);
}

// ZIP stores its integer fields little-endian.
quint32 littleEndian32(const QByteArray &bytes, int at)
{
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16
        | quint32(quint8(bytes[at + 3])) << 24;
}

// Halves the length that the local and central headers declare for the entry `name`, so its
// data inflates past the declared length.
void understateSize(const QString &archive, const QString &name)
{
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray encodedName = name.toUtf8();
    struct Header {
        QByteArray signature;
        int sizeAt;
        int nameLengthAt;
        int nameAt;
    };
    int patched = 0;
    // Uses the ZIP header layout: local headers keep the uncompressed size at 22, the name length
    // at 26 and the name at 30; central headers use 24, 28 and 46. A 300000-byte entry is then
    // declared as 150000.
    for (const Header &header : {Header{QByteArray("PK\x03\x04"), 22, 26, 30}, Header{QByteArray("PK\x01\x02"), 24, 28, 46}}) {
        for (int at = bytes.indexOf(header.signature); at >= 0; at = bytes.indexOf(header.signature, at + 4)) {
            const int nameLength = quint8(bytes[at + header.nameLengthAt]) | quint8(bytes[at + header.nameLengthAt + 1]) << 8;
            // Headers of other entries are skipped.
            if (bytes.mid(at + header.nameAt, nameLength) != encodedName)
                continue;
            const quint32 half = littleEndian32(bytes, at + header.sizeAt) / 2;
            for (int i = 0; i < 4; ++i)
                bytes[at + header.sizeAt + i] = char((half >> (8 * i)) & 0xff);
            ++patched;
        }
    }
    // Exactly one local and one central header must have matched.
    QCOMPARE(patched, 2);
    file.seek(0);
    file.write(bytes);
}

QByteArray randomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator random(11);
    // Fixed seed 11 gives the same bytes each run. The buffer is filled in 32-bit words, size / 4
    // of them, so 200000 bytes take 50000 words.
    random.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    return data;
}

}

class Unzipper_test : public QObject
{
    Q_OBJECT
private slots:
    void extractsFoldersFilesAndModes();
    void notAnArchive();
    void failedEntryRollsBack();
    void hostileArchives_data();
    void hostileArchives();
};

void Unzipper_test::extractsFoldersFilesAndModes()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("release.zip"));
    QVERIFY(ZipFixture::write(archive, {ZipFixture::folder(QStringLiteral("bin/")),
                                        ZipFixture::file(QStringLiteral("bin/UpdProgram"), "#!/bin/sh\n", true),
                                        ZipFixture::file(QStringLiteral("bin/data/notes.txt"), "notes"),
                                        ZipFixture::file(QStringLiteral("readme.txt"), QByteArray(300000, 'r'))}));
    const QString output = dir.filePath(QStringLiteral("out"));
    const Run run = extract(archive, output);
    QCOMPARE(run.started, QList<bool>{true});
    // Four entries, the folder included, give steps of 1/4.
    QCOMPARE(run.progress, (QList<double>{0.25, 0.5, 0.75, 1.0}));
    QCOMPARE(run.finished, QList<bool>{true});
    // bin/data is created even though the archive has no entry of its own for it.
    QCOMPARE(contents(output), (QStringList{"bin", "bin/UpdProgram", "bin/data", "bin/data/notes.txt", "readme.txt"}));
    QFile notes(output + QStringLiteral("/bin/data/notes.txt"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("notes"));
    QCOMPARE(QFileInfo(output + QStringLiteral("/readme.txt")).size(), 300000);
    QVERIFY(QFileInfo(output + QStringLiteral("/bin/UpdProgram")).isExecutable());
    QVERIFY(!QFileInfo(output + QStringLiteral("/readme.txt")).isExecutable());
}

void Unzipper_test::notAnArchive()
{
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("text.zip")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("this is not a zip archive");
    text.close();
    // Both a file that is no archive and a path that does not exist must give
    // extractStarted(false) and no further signals.
    for (const QString &archive : {text.fileName(), dir.filePath(QStringLiteral("missing.zip"))}) {
        const Run run = extract(archive, dir.filePath(QStringLiteral("out")));
        QCOMPARE(run.started, QList<bool>{false});
        QVERIFY(run.progress.isEmpty());
        QVERIFY(run.finished.isEmpty());
    }
}

void Unzipper_test::failedEntryRollsBack()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("release.zip"));
    QVERIFY(ZipFixture::write(archive, {ZipFixture::file(QStringLiteral("one.txt"), "1"),
                                        ZipFixture::file(QStringLiteral("sub/two.txt"), "2"),
                                        ZipFixture::file(QStringLiteral("blocked"), "3"),
                                        ZipFixture::file(QStringLiteral("four.txt"), "4")}));
    // A folder where the third entry's file should go makes that entry fail.
    const QString output = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(output + QStringLiteral("/blocked")));
    const Run run = extract(archive, output);
    QCOMPARE(run.started, QList<bool>{true});
    // Progress stops after the two entries before "blocked", and finished is false. The one.txt
    // and sub/two.txt already written are removed again, leaving only the folder made beforehand.
    QCOMPARE(run.progress, (QList<double>{0.25, 0.5}));
    QCOMPARE(run.finished, QList<bool>{false});
    QCOMPARE(contents(output), QStringList{"blocked"});
}

void Unzipper_test::hostileArchives_data()
{
    QTest::addColumn<QList<ZipEntrySpec>>("entries");
    QTest::addColumn<QString>("damage");  // "", "truncate", "crc" or "size"
    const ZipEntrySpec ok = ZipFixture::file(QStringLiteral("ok.txt"), "fine");
    // Every row puts ok.txt first, so a row is refused after one entry was already written and
    // must still leave the output empty.
    const auto row = [&](const char *name, QList<ZipEntrySpec> entries, const QString &damage = QString()) {
        entries.prepend(ok);
        QTest::newRow(name) << entries << damage;
    };
    row("parent", {ZipFixture::file(QStringLiteral("../x"), "escaped")});
    row("inner parent", {ZipFixture::file(QStringLiteral("a/../../x"), "escaped")});
    row("absolute", {ZipFixture::file(QStringLiteral("/tmp/orv-unzipper-abs"), "escaped")});
    row("drive letter", {ZipFixture::file(QStringLiteral("C:\\x"), "escaped")});
    row("backslash parent", {ZipFixture::file(QStringLiteral("..\\x"), "escaped")});
    row("link then file through it", {ZipFixture::link(QStringLiteral("link"), QStringLiteral("../sentinel")),
                                      ZipFixture::file(QStringLiteral("link/planted"), "escaped")});
    row("duplicate", {ZipFixture::file(QStringLiteral("same.txt"), "a"), ZipFixture::file(QStringLiteral("same.txt"), "b")});
    row("case-only duplicate", {ZipFixture::file(QStringLiteral("Name.dll"), "a"), ZipFixture::file(QStringLiteral("name.DLL"), "b")});
    row("normalisation duplicate", {ZipFixture::file(QString::fromUtf8("caf\xc3\xa9"), "a"),
                                    ZipFixture::file(QString::fromUtf8("cafe\xcc\x81"), "b")});
    row("reserved device name", {ZipFixture::file(QStringLiteral("bin/CON.txt"), "x")});
    row("trailing dot", {ZipFixture::file(QStringLiteral("launcher."), "x")});
    QList<ZipEntrySpec> many;
    for (int i = 0; i < 100000; ++i)
        many << ZipFixture::file(QStringLiteral("f%1").arg(i), QByteArray());
    row("100 000 entries", many);
    row("1000x expansion", {ZipFixture::file(QStringLiteral("bomb.bin"), QByteArray(16 << 20, '\0'))});
    // The truncate damage halves the archive file once it has been written.
    row("truncated", {ZipFixture::file(QStringLiteral("big.bin"), QByteArray(100000, 'z'))}, QStringLiteral("truncate"));
    ZipEntrySpec stored = ZipFixture::file(QStringLiteral("bad.bin"), QByteArray("0123456789abcdef").repeated(64));
    // Stored entries keep their bytes as they are, so corruptContent can find and flip one.
    stored.stored = true;
    row("bad CRC", {stored}, QStringLiteral("crc"));
    // Incompressible data lies in the deflate stream as it is, so one byte of it can be damaged.
    row("bad CRC in deflated data", {ZipFixture::file(QStringLiteral("bad.bin"), randomBytes(200000))}, QStringLiteral("crc"));
    row("inflates past its declared size", {ZipFixture::file(QStringLiteral("grows.bin"), QByteArray(300000, 'g'))},
        QStringLiteral("size"));
    ZipEntrySpec secret = ZipFixture::file(QStringLiteral("secret.txt"), "hidden");
    secret.password = QStringLiteral("pass");
    row("encrypted", {secret});
}

void Unzipper_test::hostileArchives()
{
    QFETCH(QList<ZipEntrySpec>, entries);
    QFETCH(QString, damage);
    QTemporaryDir dir;
    // Files outside the output folder: x is where the parent rows aim and sentinel is the link's
    // target, so any write that leaves the output changes the snapshot.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sentinel/deep"))));
    for (const QString &name : {QStringLiteral("x"), QStringLiteral("sentinel/keep.txt"), QStringLiteral("sentinel/deep/keep.txt")}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("sentinel " + name.toUtf8());
    }
    const QString archive = dir.filePath(QStringLiteral("hostile.zip"));
    QVERIFY(ZipFixture::write(archive, entries));
    if (damage == QLatin1String("truncate"))
        QVERIFY(QFile::resize(archive, QFileInfo(archive).size() / 2));
    else if (damage == QLatin1String("crc"))
        corruptContent(archive, entries.last().data);
    else if (damage == QLatin1String("size"))
        understateSize(archive, entries.last().name);
    const QString output = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(output));
    const QMap<QString, QByteArray> before = snapshot(dir.path(), output);

    const Run run = extract(archive, output);
    // Either the start fails, or extraction starts and finishes false; any other mix of signals
    // fails the row, and the message gives how many of each arrived.
    const bool failedCleanly = run.started == QList<bool>{false}
        || (run.started == QList<bool>{true} && run.finished == QList<bool>{false});
    QVERIFY2(failedCleanly, qPrintable(QStringLiteral("started %1 finished %2").arg(run.started.size()).arg(run.finished.size())));
    QCOMPARE(snapshot(dir.path(), output), before);
    // The absolute row aims at a fixed path outside the temporary folder, so that path is checked
    // directly.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/orv-unzipper-abs")));
    QCOMPARE(contents(output), QStringList());
}

QTEST_GUILESS_MAIN(Unzipper_test)
#include "Unzipper_test.moc"
