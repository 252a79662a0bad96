// The publisher: packs, deduplication, the signed manifest and the update sizes it reports.

#include "ContentFixture.h"
#include "Manifest.h"
#include "Publisher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

class PublisherTest : public QObject
{
    Q_OBJECT

private slots:
    void publishesSignedBuildsAndSmallUpdates()
    {
        QTemporaryDir content;
        ContentFixture fixture(content.path());
        fixture.makeBuild(4 * 1024 * 1024, 1);
        const qint64 fresh = fixture.publish(0);
        QVERIFY(fresh > 0);
        QVERIFY(fresh < 4 * 1024 * 1024);  // the text files compress

        // Three small edits in the big file: the update is a few chunks, not the file.
        const QString big = fixture.buildDir() + QStringLiteral("/data/big.pak");
        for (int i = 0; i < 3; ++i)
            ContentFixture::flipBytes(big, 100000 + i * 500000, 10);
        const qint64 update = fixture.publish(1);
        QVERIFY2(update > 0 && update <= 3 * 2 * 256 * 1024, qPrintable(QString::number(update)));

        QFile latest(content.filePath(QStringLiteral("channels/live/latest")));
        QVERIFY(latest.open(QIODevice::ReadOnly));
        dl::LatestPointer pointer;
        std::string error;
        QVERIFY(dl::LatestPointer::fromSignedBlob(latest.readAll().toStdString(), fixture.key().publicKey(),
                                                  pointer, error));
        QCOMPARE(pointer.build, quint64(2));
        QFile manifestFile(content.filePath(QString::fromStdString(pointer.manifestPath)));
        QVERIFY(manifestFile.open(QIODevice::ReadOnly));
        dl::Manifest manifest;
        QVERIFY(dl::Manifest::fromSignedBlob(manifestFile.readAll().toStdString(), fixture.key().publicKey(),
                                             manifest, error));
        QCOMPARE(manifest.files.size(), size_t(6));
        const dl::FileEntry *client = manifest.find("client");
        QVERIFY(client);
        QCOMPARE(client->mode, 0755u);
        // Build 2 reuses the packs of build 1 for everything it did not change.
        bool sharesOldPack = false;
        for (const std::string &pack : manifest.packs)
            sharesOldPack = sharesOldPack || pack.rfind("packs/1-", 0) == 0;
        QVERIFY(sharesOldPack);
    }

    void refusesABuildNumberThatIsNotNewer()
    {
        QTemporaryDir content;
        ContentFixture fixture(content.path());
        fixture.makeBuild(256 * 1024, 2);
        QVERIFY(fixture.publish(0, 5) > 0);
        QCOMPARE(fixture.publish(0, 5), -1);
        QCOMPARE(fixture.publish(0, 4), -1);
        QVERIFY(fixture.publish(0, 6) >= 0);
    }

    void skipsSymbolicLinks()
    {
        QTemporaryDir content;
        ContentFixture fixture(content.path());
        fixture.makeBuild(64 * 1024, 3);
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), fixture.buildDir() + QStringLiteral("/link")));
        dl::SigningKey key;
        key.generate();
        publish::Publisher::Options options;
        options.buildFolder = fixture.buildDir().toStdString();
        options.contentFolder = content.path().toStdString();
        publish::Publisher publisher(options, key);
        publish::Publisher::Report report;
        std::string error;
        QVERIFY(publisher.publish(report, error));
        QCOMPARE(report.files, size_t(6));
        QCOMPARE(report.warnings.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(PublisherTest)
#include "Publisher_test.moc"
