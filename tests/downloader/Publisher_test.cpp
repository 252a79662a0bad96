// The publisher: packs, deduplication, the signed manifest and the update sizes it reports.

#include "ContentFixture.h"
#include "Manifest.h"
#include "Publisher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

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

    void generatedKeyIsPrivateAndNeverReplacedSilently()
    {
        QTemporaryDir folder;
        const QString key = folder.filePath(QStringLiteral("studio-key.pem"));
        const auto generate = [](const QStringList &arguments, QString *output = nullptr) {
            QProcess publish;
            publish.start(QProcessEnvironment::systemEnvironment().value(QStringLiteral("ORV_PUBLISH_PROGRAM")),
                          arguments);
            publish.waitForFinished(30000);
            if (output)
                *output = QString::fromUtf8(publish.readAllStandardOutput() + publish.readAllStandardError());
            return publish.exitStatus() == QProcess::NormalExit ? publish.exitCode() : -1;
        };
        const auto mode = [](const QString &path) {
            struct stat info;
            return lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
        };
        const auto contents = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        ::umask(022);
        QString output;
        QCOMPARE(generate({QStringLiteral("--generate-key"), key}, &output), 0);
        QVERIFY(output.startsWith(QStringLiteral("public_key=")));
        QCOMPARE(mode(key), 0600);
        const QByteArray first = contents(key);
        QVERIFY(first.startsWith("-----BEGIN PRIVATE KEY-----"));

        // An existing key stays unless the replacement is asked for.
        QVERIFY(generate({QStringLiteral("--generate-key"), key}, &output) != 0);
        QVERIFY2(output.contains(QStringLiteral("--replace-key")), qPrintable(output));
        QCOMPARE(contents(key), first);
        QCOMPARE(generate({QStringLiteral("--generate-key"), key, QStringLiteral("--replace-key")}), 0);
        QCOMPARE(mode(key), 0600);
        QVERIFY(contents(key) != first);

        // A link in the key's place is never written through, with or without the option.
        const QString victim = folder.filePath(QStringLiteral("victim.txt"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
        file.close();
        const QString linked = folder.filePath(QStringLiteral("linked.pem"));
        QVERIFY(QFile::link(victim, linked));
        QVERIFY(generate({QStringLiteral("--generate-key"), linked}) != 0);
        QCOMPARE(contents(victim), QByteArray("keep me"));
        QCOMPARE(generate({QStringLiteral("--generate-key"), linked, QStringLiteral("--replace-key")}), 0);
        QCOMPARE(contents(victim), QByteArray("keep me"));
        QVERIFY(!QFileInfo(linked).isSymLink());
        QCOMPARE(mode(linked), 0600);
        const QString dangling = folder.filePath(QStringLiteral("dangling.pem"));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("made-through-link.pem")), dangling));
        QVERIFY(generate({QStringLiteral("--generate-key"), dangling}) != 0);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("made-through-link.pem"))));
    }
};

QTEST_GUILESS_MAIN(PublisherTest)
#include "Publisher_test.moc"
