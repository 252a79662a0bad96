// The content format without a server: chunking, manifests, signatures, the journal.

#include "Chunker.h"
#include "Journal.h"
#include "Manifest.h"
#include "Sha256.h"
#include "Signature.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace orv::dl;

class ContentFormatTest : public QObject
{
    Q_OBJECT

private:
    static std::vector<std::string> chunkHashes(const QByteArray &data, std::vector<size_t> *sizes = nullptr)
    {
        std::vector<std::string> hashes;
        const auto *bytes = reinterpret_cast<const uint8_t *>(data.constData());
        for (size_t start = 0; start < size_t(data.size());) {
            const size_t length = Chunker::cut(bytes + start, size_t(data.size()) - start);
            hashes.push_back(toHex(sha256(bytes + start, length)));
            if (sizes)
                sizes->push_back(length);
            start += length;
        }
        return hashes;
    }

    static Manifest sampleManifest()
    {
        Manifest manifest;
        manifest.build = 3;
        manifest.channel = "live";
        manifest.packs = {"packs/3-1.pack"};
        ChunkInfo chunk;
        chunk.hash = sha256("abc", 3);
        chunk.storedSize = chunk.rawSize = 3;
        manifest.chunks = {chunk};
        FileEntry file;
        file.path = "data/a.bin";
        file.size = 3;
        file.chunks = {0};
        manifest.files = {file};
        return manifest;
    }

private slots:
    void chunkerCutsWithinBoundsAndSurvivesEdits()
    {
        QByteArray data(6 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(11).fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
        std::vector<size_t> sizes;
        const std::vector<std::string> before = chunkHashes(data, &sizes);
        for (size_t i = 0; i + 1 < sizes.size(); ++i) {
            QVERIFY(sizes[i] >= Chunker::MinSize);
            QVERIFY(sizes[i] <= Chunker::MaxSize);
        }
        const double average = double(data.size()) / double(sizes.size());
        QVERIFY2(average > 40 * 1024 && average < 110 * 1024, qPrintable(QString::number(average)));

        // An insertion shifts every later byte; only the chunks around it may change.
        QByteArray edited = data;
        edited.insert(3 * 1024 * 1024 + 17, QByteArray(100, 'x'));
        const std::vector<std::string> after = chunkHashes(edited);
        const std::set<std::string> known(before.begin(), before.end());
        int changed = 0;
        for (const std::string &hash : after)
            changed += known.count(hash) ? 0 : 1;
        QVERIFY2(changed <= 3, qPrintable(QString::number(changed)));
    }

    void manifestPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "data/a.bin" << true;
        QTest::newRow("dotted name") << "data/.hidden..x" << true;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("parent") << "../outside" << false;
        QTest::newRow("inner parent") << "data/../../outside" << false;
        QTest::newRow("current") << "./data" << false;
        QTest::newRow("empty part") << "data//a" << false;
        QTest::newRow("trailing slash") << "data/" << false;
        QTest::newRow("backslash") << "..\\outside" << false;
        QTest::newRow("drive") << "C:/Windows/x" << false;
        QTest::newRow("state folder") << ".orv/installed.manifest" << false;
        QTest::newRow("control character") << "data/a\nb" << false;
        QTest::newRow("empty") << "" << false;
    }

    void manifestPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(Manifest::isSafePath(path.toStdString()), accepted);

        Manifest manifest = sampleManifest();
        manifest.files[0].path = path.toStdString();
        Manifest parsed;
        std::string error;
        QCOMPARE(Manifest::fromJson(manifest.toJson(), parsed, error), accepted);
    }

    void channelNames_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("live") << "live" << true;
        QTest::newRow("dotted") << "beta-2.1_test" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("slash") << "live/../x" << false;
        QTest::newRow("space") << "live now" << false;
        QTest::newRow("query") << "live?x=1" << false;
    }

    void channelNames()
    {
        QFETCH(QString, channel);
        QFETCH(bool, accepted);
        QCOMPARE(Manifest::isValidChannel(channel.toStdString()), accepted);
    }

    void manifestRefusesBadEntries_data()
    {
        QTest::addColumn<int>("defect");
        QTest::newRow("symbolic link mode") << 0;
        QTest::newRow("set-uid mode") << 1;
        QTest::newRow("size mismatch") << 2;
        QTest::newRow("chunk out of range") << 3;
        QTest::newRow("duplicate path") << 4;
        QTest::newRow("file used as folder") << 5;
        QTest::newRow("oversized chunk") << 6;
    }

    void manifestRefusesBadEntries()
    {
        QFETCH(int, defect);
        Manifest manifest = sampleManifest();
        switch (defect) {
        case 0: manifest.files[0].mode = 0120777; break;
        case 1: manifest.files[0].mode = 04755; break;
        case 2: manifest.files[0].size = 4; break;
        case 3: manifest.files[0].chunks = {7}; break;
        case 4: manifest.files.push_back(manifest.files[0]); break;
        case 5:
            manifest.files.push_back(manifest.files[0]);
            manifest.files[1].path = "data/a.bin/inner";
            break;
        case 6: manifest.chunks[0].rawSize = manifest.chunks[0].storedSize = 1 << 20; break;
        }
        Manifest parsed;
        std::string error;
        QVERIFY(!Manifest::fromJson(manifest.toJson(), parsed, error));
        QVERIFY(!error.empty());
    }

    void signedManifestRoundTrip()
    {
        SigningKey key;
        QVERIFY(key.generate());
        const Manifest manifest = sampleManifest();
        Manifest parsed;
        std::string error;
        QVERIFY(Manifest::fromSignedBlob(manifest.toSignedBlob(key), key.publicKey(), parsed, error));
        QCOMPARE(parsed.build, manifest.build);
        QCOMPARE(parsed.files[0].path, manifest.files[0].path);
        QCOMPARE(parsed.files[0].offsets.size(), size_t(1));
        PublicKey decoded{};
        QVERIFY(Signature::publicKeyFromBase64(Signature::publicKeyToBase64(key.publicKey()), decoded));
        QVERIFY(decoded == key.publicKey());
    }

    void signatureRefusesTampering_data()
    {
        QTest::addColumn<int>("tampering");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("intact") << 0 << true;
        QTest::newRow("payload byte flipped") << 1 << false;
        QTest::newRow("signature byte flipped") << 2 << false;
        QTest::newRow("signed by another key") << 3 << false;
        QTest::newRow("another kind of blob") << 4 << false;
        QTest::newRow("truncated") << 5 << false;
    }

    void signatureRefusesTampering()
    {
        QFETCH(int, tampering);
        QFETCH(bool, accepted);
        SigningKey key;
        SigningKey other;
        QVERIFY(key.generate() && other.generate());
        std::string blob = (tampering == 3 ? other : key).sign(tampering == 4 ? "latest" : "manifest", "payload");
        if (tampering == 1)
            blob.back() ^= 1;
        if (tampering == 2)
            blob[10] ^= 1;
        if (tampering == 5)
            blob.resize(40);
        std::string payload;
        QCOMPARE(Signature::open("manifest", blob, key.publicKey(), payload), accepted);
        if (accepted)
            QCOMPARE(payload, std::string("payload"));
    }

    void journalKeepsRecordsAndDropsTornTail()
    {
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("journal")).toStdString();
        const Digest target = sha256("one", 3);
        std::string error;
        {
            Journal journal;
            QVERIFY(journal.open(path, target, error));
            QVERIFY(journal.record(0, 1));
            QVERIFY(journal.record(2, 5));
            QVERIFY(journal.record(1, 0));
        }
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::Append));
        file.write("torn!");  // a record cut off by a crash
        file.close();
        {
            Journal journal;
            QVERIFY(journal.open(path, target, error));
            QVERIFY(!journal.wasReset());
            const std::vector<Journal::Entry> expected{{0, 1}, {2, 5}, {1, 0}};
            QVERIFY(journal.recorded() == expected);
            QVERIFY(journal.record(3, 3));
        }
        {
            Journal journal;
            QVERIFY(journal.open(path, target, error));
            QCOMPARE(journal.recorded().size(), size_t(4));
        }
        {
            Journal journal;  // another build: the old records are void
            QVERIFY(journal.open(path, sha256("two", 3), error));
            QVERIFY(journal.wasReset());
            QVERIFY(journal.recorded().empty());
        }
    }
};

QTEST_GUILESS_MAIN(ContentFormatTest)
#include "ContentFormat_test.moc"
