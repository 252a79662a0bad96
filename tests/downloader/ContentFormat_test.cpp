// The content format without a server: chunking, manifests, signatures, the journal.

#include "Chunker.h"
#include "crypto/Ed25519Key.h"
#include "Journal.h"
#include "Manifest.h"
#include "Sha256.h"
#include "Signature.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <set>
#include <string>

using namespace orv::dl;

class ContentFormatTest : public QObject
{
    Q_OBJECT

private:
    // Cuts data from the front again and again: Chunker::cut returns the length of the next chunk
    // starting at start, which is then hashed as hex SHA-256. The loop advances by that length
    // until the data is used up, and optionally records the lengths in sizes.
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

    // The smallest manifest the tests treat as valid: build 3, one pack, one uncompressed 3-byte
    // chunk (stored and raw sizes equal), and one 3-byte file made of chunk 0. Tests break one
    // field of it, and its JSON holds the literal fragments that the number tests search for.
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

    static std::string hexBytes(const char *hex)
    {
        return QByteArray::fromHex(hex).toStdString();
    }

    // Copies the decoded bytes into a zeroed key; hex strings shorter than a key leave the rest
    // zero.
    static PublicKey keyFromHex(const char *hex)
    {
        PublicKey key{};
        const std::string bytes = hexBytes(hex);
        std::copy(bytes.begin(), bytes.end(), key.begin());
        return key;
    }

private slots:
    // Checks 6 MiB of seeded random data. Every chunk but the last must lie within Chunker's
    // bounds, and the average must fall between 40 and 110 KiB.
    void chunkerCutsWithinBoundsAndSurvivesEdits()
    {
        QByteArray data(6 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(11).fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
        std::vector<size_t> sizes;
        const std::vector<std::string> before = chunkHashes(data, &sizes);
        // The last chunk is skipped because it ends wherever the data ends and may be shorter than
        // MinSize.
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
        // Counts the chunk hashes after the edit that never appeared before it. Content-defined
        // cuts should realign soon after the 100 inserted bytes, so at most 3 may be new.
        const std::set<std::string> known(before.begin(), before.end());
        int changed = 0;
        for (const std::string &hash : after)
            changed += known.count(hash) ? 0 : 1;
        QVERIFY2(changed <= 3, qPrintable(QString::number(changed)));
    }

    // Refused paths include absolute paths, drive letters, backslashes, parent, current or empty
    // components, a trailing slash, the state folder, control characters and the empty path. The
    // dotted name passes because dots count only as a whole component.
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

    // Checks isSafePath directly and also through fromJson on a manifest carrying the path. The
    // parser must refuse exactly what isSafePath refuses.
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

    // Letters, digits, '-', '.' and '_' are accepted. The empty name, "..", slashes, spaces and
    // '?' are refused.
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

    // Each defect changes one field of a valid manifest. The modes are octal file-mode bits,
    // symbolic link type and set-uid. The other defects are a file size of 4 against a 3-byte
    // chunk, chunk index 7 with only chunk 0 present, a repeated path, a path nested under a file,
    // and a 1 MiB chunk. Each must make fromJson fail with an error message.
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

    // Signs and reopens the sample manifest. Parsing fills offsets, one per chunk of the file,
    // which toJson does not set here. The public key also has to survive base64 encoding and
    // decoding.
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

    // The blob is header, signature, then payload, as the literal in zeroKeyOpensNoForgedBlob
    // shows. So back() changes a payload byte, index 10 a signature byte, and 40 bytes cut into
    // the signature. Row 4 signs under "latest" but opens under "manifest", so a blob of one kind
    // must not pass as another.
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

    void weakPublicKeysRefused_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<bool>("usable");
        // An ordinary key (RFC 8032, test 1).
        QTest::newRow("ordinary") << QByteArray("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a") << true;
        QTest::newRow("all zero (order 4)") << QByteArray(64, '0') << false;
        QTest::newRow("neutral point (order 1)") << QByteArray("01") + QByteArray(62, '0') << false;
        QTest::newRow("order 2") << QByteArray("ec") + QByteArray(60, 'f') + QByteArray("7f") << false;
        QTest::newRow("order 8") << QByteArray("c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a") << false;
        QTest::newRow("order 8, other") << QByteArray("26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05") << false;
        QTest::newRow("zero with the sign bit") << QByteArray(62, '0') + QByteArray("80") << false;
        QTest::newRow("not canonical (y = p)") << QByteArray("ed") + QByteArray(60, 'f') + QByteArray("7f") << false;
        QTest::newRow("not on the curve") << QByteArray("02") + QByteArray(62, '0') << false;
    }

    // isUsable and publicKeyFromBase64 must agree for each row, so a key refused as unusable also
    // cannot be read from configuration text.
    void weakPublicKeysRefused()
    {
        QFETCH(QByteArray, hex);
        QFETCH(bool, usable);
        const PublicKey key = keyFromHex(hex.constData());
        QCOMPARE(orv::crypto::Ed25519Key::isUsable(key.data()), usable);
        PublicKey decoded{};
        QCOMPARE(Signature::publicKeyFromBase64(Signature::publicKeyToBase64(key), decoded), usable);
    }

    void zeroKeyOpensNoForgedBlob()
    {
        // With the all-zero key a signature of 64 zero bytes verifies for about one message in four.
        const PublicKey zero{};
        // 32 different payloads, each tried under both kinds, so a refusal cannot hinge on one
        // particular message.
        for (int i = 0; i < 32; ++i) {
            const std::string blob = std::string("ORVSIG1\n") + std::string(64, '\0') + "{\"build\":" + std::to_string(i) + "}";
            std::string payload;
            QVERIFY2(!Signature::open("latest", blob, zero, payload), qPrintable(QString::number(i)));
            QVERIFY(!Signature::open("manifest", blob, zero, payload));
        }
    }

    void manifestNumbersMustBeIntegersInRange_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::newRow("format float") << "\"format\":1" << "\"format\":1e30";
        QTest::newRow("format as float one") << "\"format\":1" << "\"format\":1.0";
        QTest::newRow("build float") << "\"build\":3" << "\"build\":1e30";
        QTest::newRow("build negative") << "\"build\":3" << "\"build\":-1";
        QTest::newRow("pack past 32 bits") << "\",0,0,3,3,0]" << "\",4294967296,0,3,3,0]";
        QTest::newRow("pack offset negative") << "\",0,0,3,3,0]" << "\",0,-1,3,3,0]";
        QTest::newRow("stored size float") << "\",0,0,3,3,0]" << "\",0,0,3.5,3,0]";
        QTest::newRow("compression flag float") << "\",0,0,3,3,0]" << "\",0,0,3,3,1e30]";
        QTest::newRow("compression flag not 0 or 1") << "\",0,0,3,3,0]" << "\",0,0,3,3,2]";
        QTest::newRow("chunk index float") << "\"chunks\":[0]" << "\"chunks\":[1e30]";
        QTest::newRow("chunk index past 32 bits") << "\"chunks\":[0]" << "\"chunks\":[4294967296]";
        QTest::newRow("mode past 32 bits") << "\"mode\":420" << "\"mode\":4294967716";
        QTest::newRow("mode negative") << "\"mode\":420" << "\"mode\":-1";
        QTest::newRow("size float") << "\"size\":3" << "\"size\":3e0";
    }

    // The intact JSON must parse and must contain find before the edit, so a refusal can come only
    // from the replaced number. Rows such as 1.0 and 3e0 equal the original values, and must still
    // be refused.
    void manifestNumbersMustBeIntegersInRange()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        const QString json = QString::fromStdString(sampleManifest().toJson());
        QVERIFY2(json.contains(find), qPrintable(json));
        Manifest parsed;
        std::string error;
        QVERIFY(Manifest::fromJson(json.toStdString(), parsed, error));
        QVERIFY2(!Manifest::fromJson(QString(json).replace(find, replace).toStdString(), parsed, error),
                 qPrintable(QString::number(parsed.build)));
        QVERIFY(!error.empty());
    }

    void pointerNumbersMustBeIntegersInRange_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("intact") << QString() << QString() << true;
        QTest::newRow("build negative") << "\"build\":3" << "\"build\":-1" << false;
        QTest::newRow("build float") << "\"build\":3" << "\"build\":1e30" << false;
        QTest::newRow("format float") << "\"format\":1" << "\"format\":1e30" << false;
        QTest::newRow("size negative") << "\"size\":100" << "\"size\":-100" << false;
        QTest::newRow("size float") << "\"size\":100" << "\"size\":1e300" << false;
    }

    // The edited JSON is signed afresh under "latest", so the signature is valid and only the
    // pointer's number checks can refuse it.
    void pointerNumbersMustBeIntegersInRange()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(bool, accepted);
        LatestPointer pointer;
        pointer.channel = "live";
        pointer.build = 3;
        pointer.manifestPath = "manifests/3.manifest";
        pointer.manifestSize = 100;
        QString json = QString::fromStdString(pointer.toJson());
        QVERIFY(find.isEmpty() || json.contains(find));
        json.replace(find, replace);
        SigningKey key;
        QVERIFY(key.generate());
        LatestPointer parsed;
        std::string error;
        QCOMPARE(LatestPointer::fromSignedBlob(key.sign("latest", json.toStdString()), key.publicKey(), parsed, error),
                 accepted);
        if (accepted)
            QCOMPARE(parsed.build, uint64_t(3));
    }

    // Each Journal lives in its own scope, so it is destroyed before the file is edited or
    // reopened.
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
            // The three whole records survive in order, the appended bytes are dropped, and the
            // record written after this reopen is read back as the fourth.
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
            // A different target digest must discard all earlier records and report the reset.
            QVERIFY(journal.open(path, sha256("two", 3), error));
            QVERIFY(journal.wasReset());
            QVERIFY(journal.recorded().empty());
        }
    }
};

QTEST_GUILESS_MAIN(ContentFormatTest)
#include "ContentFormat_test.moc"
