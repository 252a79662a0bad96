// The downloader library through its C interface, against the stand-in content server.

#include "ContentFixture.h"
#include "DownloaderEvents.h"
#include "FolderLock.h"
#include "Manifest.h"
#include "StandinProcess.h"
#include "orv_downloader.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <unistd.h>

class DownloaderTest : public QObject
{
    Q_OBJECT

private:
    // Started once in initTestCase and shared by every test function. Its faults are cleared in
    // init.
    StandinProcess _standin;
    // Recreated in init for each test function (and each data row) against that test's own content
    // folder.
    std::unique_ptr<ContentFixture> _fixture;
    // Test function name plus data tag with spaces turned into underscores. For example
    // survivesServerFaults plus "503 twice" gives survivesServerFaults503_twice, so each row
    // publishes into a folder of its own.
    QString _contentFolder;
    // Phase names in the order they arrived, filled by the phaseChanged handler and cleared by
    // start().
    QStringList _phases;
    // Made fresh by start() before the start call, so they hold only the signals of the latest
    // job.
    std::unique_ptr<QSignalSpy> _finished;
    std::unique_ptr<QSignalSpy> _failed;
    // Both download figures stay -1 until a progress report arrives while the last recorded phase
    // is "Downloading". start() resets them to -1.
    qint64 _downloadTotal = -1;  // total of the last progress report while downloading
    qint64 _downloadFirstDone = -1;  // done of the first progress report while downloading
    // The last done and total of any phase, not only downloading.
    qint64 _lastDone = -1;
    qint64 _lastTotal = -1;
    // Restarted whenever a report carries a new done value. Its elapsed time says how long
    // progress has stood still.
    QElapsedTimer _sinceDoneChanged;

    // Both fields stay empty when neither signal came in time, which is also what a silent dl_stop
    // leaves.
    struct Outcome {
        bool finished = false;
        QString error;
    };

    QString contentUrl() const
    {
        return _standin.webUrl(QStringLiteral("/content/") + _contentFolder + '/').toString();
    }

    // With no relative path this gives the test's folder itself, without a trailing slash.
    QString contentPath(const QString &relative = QString()) const
    {
        return _standin.contentRoot() + '/' + _contentFolder + (relative.isEmpty() ? QString() : '/' + relative);
    }

    // An empty folder means the fixture's game folder. The token defaults to the one the server
    // was started with.
    void start(bool repair, const QString &folder = QString(), const QByteArray &token = "test-token")
    {
        _finished = std::make_unique<QSignalSpy>(&DownloaderEvents::instance(), &DownloaderEvents::finished);
        _failed = std::make_unique<QSignalSpy>(&DownloaderEvents::instance(), &DownloaderEvents::failed);
        _phases.clear();
        _downloadTotal = _downloadFirstDone = _lastDone = _lastTotal = -1;
        const QByteArray game = (folder.isEmpty() ? _fixture->gameDir() : folder).toUtf8();
        if (repair)
            dl_start_repair(token.constData(), game.constData());
        else
            dl_start_update(token.constData(), game.constData());
        DownloaderEvents::registerCallbacks();  // after the start call, as the launcher does
    }

    // The outcome of the job started last (spies made by start(), so nothing is missed).
    Outcome wait(int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        // QSignalSpy::wait runs the event loop for up to 50 ms, so queued finished or failed
        // signals get delivered. The loop stops as soon as either spy holds one.
        while (_finished->isEmpty() && _failed->isEmpty() && timer.elapsed() < timeoutMs)
            _finished->wait(50);
        Outcome outcome;
        outcome.finished = !_finished->isEmpty();
        // The message is the first argument of the first failed signal. Later failures are
        // ignored.
        if (!_failed->isEmpty())
            outcome.error = _failed->first().first().toString();
        return outcome;
    }

    // Always uses the default token. Tests that need another token call start and wait themselves.
    Outcome run(bool repair = false, const QString &folder = QString())
    {
        start(repair, folder);
        return wait();
    }

    // Adds a route of this test's packs/ folder, so the fault only hits pack requests of the
    // current test.
    QJsonObject fault(const QJsonObject &fields) const
    {
        QJsonObject object = fields;
        object.insert(QStringLiteral("route"), QStringLiteral("/content/") + _contentFolder + QStringLiteral("/packs/"));
        return object;
    }

    // Describes the manifest file as it is now on disk, by path, SHA-256 and size. It signs that
    // description with the given key as "latest" and overwrites channels/live/latest. This lets a
    // test sign with another key or point at an older build.
    void writeSignedPointer(const orv::dl::SigningKey &key, const QString &manifestRelative, quint64 build)
    {
        QFile manifest(contentPath(manifestRelative));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        const std::string blob = manifest.readAll().toStdString();
        orv::dl::LatestPointer pointer;
        pointer.channel = "live";
        pointer.build = build;
        pointer.manifestPath = manifestRelative.toStdString();
        pointer.manifestSha256 = orv::dl::sha256(blob.data(), blob.size());
        pointer.manifestSize = blob.size();
        // The signature covers the pointer's JSON, so any field changed after signing would fail
        // the check.
        const std::string signedPointer = key.sign("latest", pointer.toJson());
        QFile latest(contentPath(QStringLiteral("channels/live/latest")));
        QVERIFY(latest.open(QIODevice::WriteOnly | QIODevice::Truncate));
        latest.write(signedPointer.data(), qint64(signedPointer.size()));
    }

private slots:
    void initTestCase()
    {
        // The content route checks the bearer token the library sends.
        QVERIFY2(_standin.start(QJsonObject{{"content_token", "test-token"}}), qPrintable(_standin.errorString()));
        dl_init();
        // Connected once for the whole test case. _phases is cleared per job in start().
        connect(&DownloaderEvents::instance(), &DownloaderEvents::phaseChanged, this,
                [this](const QString &phase) { _phases << phase; });
        connect(&DownloaderEvents::instance(), &DownloaderEvents::progress, this,
                [this](qint64 done, qint64 total, qint64) {
                    // Download figures are kept only while the latest phase is "Downloading". The
                    // first done value is kept to see where a resumed download starts counting.
                    if (!_phases.isEmpty() && _phases.last() == QStringLiteral("Downloading")) {
                        _downloadTotal = total;
                        if (_downloadFirstDone < 0)
                            _downloadFirstDone = done;
                    }
                    if (done != _lastDone)
                        _sinceDoneChanged.restart();
                    _lastDone = done;
                    _lastTotal = total;
                });
    }

    void init()
    {
        // Faults added by an earlier test must not hit this one.
        QVERIFY(_standin.clearFaults());
        _contentFolder = QString::fromLatin1(QTest::currentTestFunction()) + QString::fromLatin1(QTest::currentDataTag())
                             .replace(' ', '_');
        _fixture = std::make_unique<ContentFixture>(contentPath());
        // The default config for this test's folder. Tests that need retry, speed or bandwidth
        // options write it again.
        _fixture->writeConfig(contentUrl());
    }

    void cleanup()
    {
        // Stops a job still running after a failed check, so it cannot deliver signals into the
        // next test.
        dl_stop();
        _fixture.reset();
    }

    void cleanupTestCase()
    {
        dl_shutdown();
    }

    void installsIntoAnEmptyFolder()
    {
        _fixture->makeBuild(3 * 1024 * 1024, 10);
        QVERIFY(_fixture->publish() > 0);
        const QByteArray game = _fixture->gameDir().toUtf8();
        int64_t build = -1;
        int64_t bytes = -1;
        // Before any install there is no record: the call returns 0 and reports build 0.
        QCOMPARE(dl_installed_build(game.constData(), &build, &bytes), 0);
        QCOMPARE(build, int64_t(0));
        const Outcome outcome = run();
        QVERIFY2(outcome.finished, qPrintable(outcome.error));
        QCOMPARE(_fixture->compareTree(), QString());
        // The installed build's record names the build and what its files take.
        qint64 buildBytes = 0;
        // The expected byte count is the sum of the sizes of every file in the published build
        // folder.
        for (QDirIterator files(_fixture->buildDir(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            files.next();
            buildBytes += files.fileInfo().size();
        }
        QCOMPARE(dl_installed_build(game.constData(), &build, &bytes), 1);
        QVERIFY(build > 0);
        QCOMPARE(bytes, int64_t(buildBytes));
        // A record that fails its signature names nothing.
        QFile record(_fixture->gameDir() + QStringLiteral("/.orv/installed.manifest"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray signedRecord = record.readAll();
        record.close();
        // Flips 4 bytes in the middle of the signed record. The call must then return 0. The
        // original bytes are written back afterwards, so the second run below starts from a valid
        // record.
        ContentFixture::flipBytes(record.fileName(), signedRecord.size() / 2, 4);
        QCOMPARE(dl_installed_build(game.constData(), &build, &bytes), 0);
        QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write(signedRecord);
        record.close();
        QVERIFY(_phases.contains(QStringLiteral("Checking files")));
        QVERIFY(_phases.contains(QStringLiteral("Downloading")));
        QCOMPARE(_phases.last(), QStringLiteral("Applying"));
        // The last progress report reached its total.
        QCOMPARE(_lastDone, _lastTotal);
        QVERIFY(QFile::exists(_fixture->gameDir() + QStringLiteral("/.orv/installed.manifest")));
        QVERIFY(!QFile::exists(_fixture->gameDir() + QStringLiteral("/.orv/journal")));

        // The same build again: nothing to download.
        const Outcome again = run();
        QVERIFY2(again.finished, qPrintable(again.error));
        // start() cleared _phases, so this checks only the second run, which had nothing to fetch.
        QVERIFY(!_phases.contains(QStringLiteral("Downloading")));
    }

    void updateDownloadsOnlyWhatChanged()
    {
        _fixture->makeBuild(4 * 1024 * 1024, 20);
        QVERIFY(_fixture->publish() > 0);
        QVERIFY(run().finished);
        // A file that is not part of the build. The update must leave it in place.
        ContentFixture::writeData(_fixture->gameDir() + QStringLiteral("/saves/player.sav"), 1000, 1);

        const QString big = _fixture->buildDir() + QStringLiteral("/data/big.pak");
        // Flips 16 bytes at 50000, 450000, 850000 and 1250000, four places in big.pak 400000 bytes
        // apart.
        for (int i = 0; i < 4; ++i)
            ContentFixture::flipBytes(big, 50000 + i * 400000, 16);
        QFile text(_fixture->buildDir() + QStringLiteral("/data/text.dat"));
        QVERIFY(text.open(QIODevice::Append));
        text.write("appended line\n");
        text.close();
        QVERIFY(QFile::remove(_fixture->buildDir() + QStringLiteral("/maps/two.map")));
        ContentFixture::writeData(_fixture->buildDir() + QStringLiteral("/maps/three.map"), 100000, 3);
        QFile client(_fixture->buildDir() + QStringLiteral("/client"));
        // Same bytes, different permissions, so only the mode changes.
        QVERIFY(client.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));  // mode change only
        // publish's return value is taken as the number of bytes this update should download, and
        // is compared with the reported download total.
        const qint64 expected = _fixture->publish(1);
        QVERIFY(expected > 0);

        const Outcome outcome = run();
        QVERIFY2(outcome.finished, qPrintable(outcome.error));
        QCOMPARE(_downloadTotal, expected);
        // 4 * 2 * 256 KiB + 300 KiB = 2,404,352 bytes. This allows two 256 KiB chunks around each
        // flipped place, plus room for the appended text, the new map and the client.
        QVERIFY2(expected < 4 * 2 * 256 * 1024 + 300 * 1024, qPrintable(QString::number(expected)));
        // saves/player.sav is excluded from the comparison, because it is not in the build. The
        // next line checks separately that it survived.
        QCOMPARE(_fixture->compareTree({QStringLiteral("saves/player.sav")}), QString());
        QVERIFY(QFile::exists(_fixture->gameDir() + QStringLiteral("/saves/player.sav")));
        QVERIFY(!QFile::exists(_fixture->gameDir() + QStringLiteral("/maps/two.map")));
    }

    void repairFixesDamagedAndMissingFiles()
    {
        _fixture->makeBuild(3 * 1024 * 1024, 30);
        QVERIFY(_fixture->publish() > 0);
        QVERIFY(run().finished);
        const QString game = _fixture->gameDir();
        // Damage at 700000 and 1200000 bytes, which fall in different 256 KiB chunks (chunks 2 and
        // 4 counting from 0).
        ContentFixture::flipBytes(game + QStringLiteral("/data/big.pak"), 700000, 3);
        ContentFixture::flipBytes(game + QStringLiteral("/data/big.pak"), 1200000, 1);
        QVERIFY(QDir(game + QStringLiteral("/maps")).removeRecursively());
        QFile text(game + QStringLiteral("/data/text.dat"));
        QVERIFY(text.resize(1000));
        QFile::remove(game + QStringLiteral("/client"));
        // client becomes a link to a file outside the game. The comparison after the repair needs
        // the real client back in its place.
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), game + QStringLiteral("/client")));

        const Outcome outcome = run(true);
        QVERIFY2(outcome.finished, qPrintable(outcome.error));
        QCOMPARE(_fixture->compareTree(), QString());
        QVERIFY(_phases.contains(QStringLiteral("Verifying")));
        // Two damaged chunks, the lost maps (3/8 MiB random, the rest compressible), the truncated
        // text file (compressed) and the client.
        QVERIFY2(_downloadTotal < 2 * 256 * 1024 + 3 * 1024 * 1024 / 8 + 3 * 1024 * 1024 / 4,
                 qPrintable(QString::number(_downloadTotal)));
    }

    // The library says when it is reconnecting and how often it tried; a server that stays
    // away ends the job with a message that says the connection was lost.
    void reportsALostConnectionWhileItRetries_data()
    {
        QTest::addColumn<QJsonObject>("faultFields");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("two failures") << QJsonObject{{"status", 503}, {"count", 4}} << true;
        QTest::newRow("stalled transfer") << QJsonObject{{"stall_after_bytes", 100000}, {"stall_ms", 7000}, {"count", 1}}
                                          << true;
        // count -1 keeps the fault active for every pack request, so this row can only fail.
        QTest::newRow("server gone") << QJsonObject{{"status", 503}, {"count", -1}} << false;
    }

    void reportsALostConnectionWhileItRetries()
    {
        QFETCH(QJsonObject, faultFields);
        QFETCH(bool, succeeds);
        _fixture->makeBuild(3 * 1024 * 1024, 45);
        QVERIFY(_fixture->publish() > 0);
        // max_retries 3 is what every connection report must carry as its maximum.
        _fixture->writeConfig(contentUrl(), QJsonObject{{"max_retries", 3}, {"low_speed_seconds", 10}});
        QVERIFY(_standin.addFault(fault(faultFields)));
        QSignalSpy connection(&DownloaderEvents::instance(), &DownloaderEvents::connectionChanged);
        const Outcome outcome = run();
        QCOMPARE(outcome.finished, succeeds);
        // The connection signal is queued and may still be pending when the outcome arrives, so
        // this waits for it.
        QTRY_VERIFY(!connection.isEmpty());
        // The first report must be a loss, not a recovery.
        QCOMPARE(connection.first().at(0).toBool(), true);
        int highestAttempt = 0;
        for (const QList<QVariant> &report : connection) {
            highestAttempt = std::max(highestAttempt, report.at(1).toInt());
            QCOMPARE(report.at(2).toInt(), 3);
        }
        if (succeeds) {
            // The last report says the connection is back, because the data did come again.
            QCOMPARE(connection.last().at(0).toBool(), false);  // data came again
            QCOMPARE(_fixture->compareTree(), QString());
            QVERIFY(highestAttempt <= 2);
        } else {
            // The attempt counter tops out at the retry limit, while the message counts the first
            // try too: 1 + 3 = 4 attempts.
            QCOMPARE(highestAttempt, 3);
            QVERIFY2(outcome.error.startsWith(QStringLiteral("The connection to the content server was lost: 4 attempts failed (HTTP 503")),
                     qPrintable(outcome.error));
        }
    }

    void survivesServerFaults_data()
    {
        QTest::addColumn<QJsonObject>("faultFields");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("503 twice") << QJsonObject{{"status", 503}, {"count", 2}} << true;
        QTest::newRow("dropped connection") << QJsonObject{{"drop_after_bytes", 300000}, {"count", 3}} << true;
        // Every pack request is answered whole with 200. The job must still finish with correct
        // files.
        QTest::newRow("200 instead of 206") << QJsonObject{{"ignore_range", true}, {"count", -1}} << true;
        QTest::newRow("damaged bytes") << QJsonObject{{"corrupt", true}, {"count", 2}} << true;
        QTest::newRow("stall") << QJsonObject{{"stall_after_bytes", 100000}, {"stall_ms", 6000}, {"count", 1}}
                               << true;
        // Rows with count -1 keep failing every pack request and are expected to end with an HTTP
        // error.
        QTest::newRow("503 for good") << QJsonObject{{"status", 503}, {"count", -1}} << false;
        QTest::newRow("401") << QJsonObject{{"status", 401}, {"count", -1}} << false;
    }

    void survivesServerFaults()
    {
        QFETCH(QJsonObject, faultFields);
        QFETCH(bool, succeeds);
        _fixture->makeBuild(3 * 1024 * 1024, 40);
        QVERIFY(_fixture->publish() > 0);
        // low_speed_seconds 1 against a 6000 ms stall means the stalled transfer is given up and
        // retried rather than waited out.
        _fixture->writeConfig(contentUrl(), QJsonObject{{"max_retries", 3}, {"low_speed_seconds", 1}});
        QVERIFY(_standin.addFault(fault(faultFields)));
        const Outcome outcome = run();
        if (succeeds) {
            QVERIFY2(outcome.finished, qPrintable(outcome.error));
            QCOMPARE(_fixture->compareTree(), QString());
        } else {
            QVERIFY(!outcome.finished);
            QVERIFY2(outcome.error.contains(QStringLiteral("HTTP")), qPrintable(outcome.error));
            // A failed job leaves no installed record.
            QVERIFY(!QFile::exists(_fixture->gameDir() + QStringLiteral("/.orv/installed.manifest")));
            // Nothing half-written lies among the game files.
            QVERIFY(!QFile::exists(_fixture->gameDir() + QStringLiteral("/data/big.pak")));
        }
    }

    void refusesForgedOldOrHostileReleases_data()
    {
        QTest::addColumn<int>("attack");
        QTest::addColumn<QString>("message");
        // attack picks the case in the test, and message is a substring the error must contain.
        QTest::newRow("signed by another key") << 0 << "signature";
        QTest::newRow("rollback to an older build") << 1 << "older than the installed build";
        QTest::newRow("path leaving the folder") << 2 << "unsafe path";
        QTest::newRow("manifest swapped under the pointer") << 3 << "does not match";
    }

    void refusesForgedOldOrHostileReleases()
    {
        QFETCH(int, attack);
        QFETCH(QString, message);
        _fixture->makeBuild(512 * 1024, 50);
        QVERIFY(_fixture->publish() > 0);
        ContentFixture::writeData(_fixture->buildDir() + QStringLiteral("/data/extra.bin"), 1000, 5);
        // The second publish adds data/extra.bin as build 2, which the next run installs.
        QVERIFY(_fixture->publish() > 0);  // build 2
        QVERIFY(run().finished);
        // One retry, so each refused release ends quickly.
        _fixture->writeConfig(contentUrl(), QJsonObject{{"max_retries", 1}});
        const QString outside = _fixture->workPath(QStringLiteral("outside"));

        if (attack == 0) {
            orv::dl::SigningKey other;
            other.generate();
            // A key made just now, which the library does not know. The pointer names the real
            // build 2 manifest.
            writeSignedPointer(other, QStringLiteral("manifests/2.manifest"), 2);
        } else if (attack == 1) {
            // Correctly signed, but it names build 1 while build 2 is installed.
            writeSignedPointer(_fixture->key(), QStringLiteral("manifests/1.manifest"), 1);
        } else if (attack == 2) {
            QFile original(contentPath(QStringLiteral("manifests/2.manifest")));
            QVERIFY(original.open(QIODevice::ReadOnly));
            orv::dl::Manifest manifest;
            std::string error;
            QVERIFY(orv::dl::Manifest::fromSignedBlob(original.readAll().toStdString(), _fixture->key().publicKey(),
                                                      manifest, error));
            // Build 3, re-signed with the fixture's own key, whose first file path climbs out of
            // the game folder toward the outside folder.
            manifest.build = 3;
            manifest.files[0].path = "../outside/evil";
            const std::string blob = manifest.toSignedBlob(_fixture->key());
            QFile hostile(contentPath(QStringLiteral("manifests/3.manifest")));
            QVERIFY(hostile.open(QIODevice::WriteOnly));
            hostile.write(blob.data(), qint64(blob.size()));
            hostile.close();
            writeSignedPointer(_fixture->key(), QStringLiteral("manifests/3.manifest"), 3);
        } else {
            // Manifest 2's bytes are replaced by manifest 1's, while the signed pointer still
            // carries manifest 2's hash and size.
            QFile pointed(contentPath(QStringLiteral("manifests/2.manifest")));
            QVERIFY(pointed.remove());
            QVERIFY(QFile::copy(contentPath(QStringLiteral("manifests/1.manifest")),
                                contentPath(QStringLiteral("manifests/2.manifest"))));
        }
        const Outcome outcome = run();
        QVERIFY(!outcome.finished);
        QVERIFY2(outcome.error.contains(message), qPrintable(outcome.error));
        // Neither the hostile path nor anything else created the outside folder.
        QVERIFY(!QFile::exists(outside));
        // A refused release leaves the installed build 2 files as they were.
        QCOMPARE(_fixture->compareTree(), QString());  // build 2 stays installed
    }

    // What the install dialog shows: the release measured against the folder, nothing written.
    void measuresAnUpdateWithoutTouchingTheFolder()
    {
        _fixture->makeBuild(4 * 1024 * 1024, 15);
        const qint64 published = _fixture->publish();
        QVERIFY(published > 0);
        const QByteArray game = _fixture->gameDir().toUtf8();
        // The expected disk figure is the bytes to write plus this 16 MiB margin.
        const qint64 margin = 16 * 1024 * 1024;
        int64_t download = -2;
        int64_t disk = -2;
        int64_t free = -2;
        char error[256] = "unchanged";
        // Returns 1 on success and clears the error buffer. It was filled with "unchanged"
        // beforehand to show that it gets written.
        QCOMPARE(dl_query_install_size("test-token", game.constData(), &download, &disk, &free, error, sizeof error), 1);
        QCOMPARE(qint64(download), published);
        // 4194304 bytes of data plus the 20-byte client script (sizeof counts the terminating NUL,
        // hence - 1) plus the margin: 20,971,540.
        QCOMPARE(qint64(disk), 4 * 1024 * 1024 + qint64(sizeof "#!/bin/sh\necho demo\n") - 1 + margin);
        QVERIFY(free > 0);
        QCOMPARE(QString::fromUtf8(error), QString());
        // Measuring must not create the game folder.
        QVERIFY2(!QFileInfo::exists(_fixture->gameDir()), "the measurement created the game folder");

        // Installed: nothing to fetch. A lost file counts; its chunks on disk elsewhere do not.
        QVERIFY(run().finished);
        // A null error buffer with size 0 is accepted.
        QCOMPARE(dl_query_install_size("test-token", game.constData(), &download, &disk, &free, nullptr, 0), 1);
        QCOMPARE(download, int64_t(0));
        // With everything installed, only the margin remains.
        QCOMPARE(qint64(disk), margin);
        QVERIFY(QFile::remove(_fixture->gameDir() + QStringLiteral("/maps/one.map")));
        QCOMPARE(dl_query_install_size("test-token", game.constData(), &download, &disk, &free, nullptr, 0), 1);
        // Only the lost map's chunks are fetched: more than nothing, and at most a quarter of the
        // full download.
        QVERIFY2(download > 0 && qint64(download) <= published / 4, qPrintable(QString::number(download)));
        // The lost map's 512 KiB has to be written again. Its chunks present elsewhere on disk do
        // not reduce the download.
        QCOMPARE(qint64(disk), 512 * 1024 + margin);
        QVERIFY(!QFile::exists(_fixture->gameDir() + QStringLiteral("/maps/one.map")));
        QVERIFY(!QFile::exists(_fixture->gameDir() + QStringLiteral("/.orv/journal")));

        // A refused token and an unreachable server: a message, the free space all the same.
        QCOMPARE(dl_query_install_size("wrong", game.constData(), &download, &disk, &free, error, sizeof error), 0);
        QVERIFY2(QString::fromUtf8(error).contains(QStringLiteral("token")), error);
        _fixture->writeConfig(QStringLiteral("http://127.0.0.1:9/content/"));
        QElapsedTimer timer;
        timer.start();
        // An 8-byte buffer holds 7 characters and the terminating NUL, so the message is cut to
        // "Cannot ".
        char shortError[8];
        QCOMPARE(dl_query_install_size("test-token", game.constData(), &download, &disk, &free, shortError,
                                       sizeof shortError), 0);
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(QByteArray(shortError), QByteArray("Cannot "));
        // download is -1 on failure, while free is still reported.
        QCOMPARE(download, int64_t(-1));
        QVERIFY(free > 0);
    }

    void unreachableServerFailsWithinSeconds()
    {
        // A port nobody listens on: the release check gives up quickly with a plain message.
        _fixture->writeConfig(QStringLiteral("http://127.0.0.1:9/content/"));
        QElapsedTimer timer;
        timer.start();
        const Outcome outcome = run();
        QVERIFY(!outcome.finished);
        QCOMPARE(outcome.error, QStringLiteral("Cannot reach the content server."));
        // The release check must give up in under 5 s.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }

    void refusesAWrongToken()
    {
        _fixture->makeBuild(64 * 1024, 55);
        QVERIFY(_fixture->publish() > 0);
        // A job started with a token the server does not accept. run() would always send the right
        // one.
        start(false, QString(), "not-the-token");
        const Outcome outcome = wait();
        QVERIFY(!outcome.finished);
        QVERIFY2(outcome.error.contains(QStringLiteral("login token")), qPrintable(outcome.error));
        QVERIFY(!QFile::exists(_fixture->gameDir() + QStringLiteral("/.orv/installed.manifest")));
    }

    void refusesToWriteThroughALink()
    {
        _fixture->makeBuild(256 * 1024, 60);
        QVERIFY(_fixture->publish() > 0);
        const QString outside = _fixture->workPath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(_fixture->gameDir()));
        // data already exists as a link to the outside folder before any job runs.
        QVERIFY(QFile::link(outside, _fixture->gameDir() + QStringLiteral("/data")));
        // Both an update and a repair are refused, and the outside folder stays empty after each.
        for (const bool repair : {false, true}) {
            const Outcome outcome = run(repair);
            QVERIFY(!outcome.finished);
            QVERIFY2(outcome.error.contains(QStringLiteral("symbolic link")), qPrintable(outcome.error));
            QVERIFY(QDir(outside).isEmpty());
        }
    }

    void pausesResumesAndStops()
    {
        _fixture->makeBuild(4 * 1024 * 1024, 70);
        QVERIFY(_fixture->publish() > 0);
        // 1 MiB/s keeps a 4 MiB download running for seconds, leaving time to pause.
        _fixture->writeConfig(contentUrl(), QJsonObject{{"bandwidth_limit", 1024 * 1024}});
        start(false);
        QTRY_VERIFY_WITH_TIMEOUT(_phases.contains(QStringLiteral("Downloading")) && _lastDone > 0, 10000);
        dl_pause();
        // Progress is sampled every 250 ms: paused, the figure stands still for four samples and more.
        _sinceDoneChanged.restart();
        // One second without a change in done, longer than four 250 ms samples.
        QTRY_VERIFY_WITH_TIMEOUT(_sinceDoneChanged.elapsed() > 1000, 10000);
        QVERIFY(_lastDone < _lastTotal);
        QVERIFY(_finished->isEmpty());
        dl_resume();
        Outcome outcome = wait();
        QVERIFY2(outcome.finished, qPrintable(outcome.error));
        QCOMPARE(_fixture->compareTree(), QString());

        // A stop ends the job silently; the next start resumes it.
        const QString second = _fixture->workPath(QStringLiteral("second"));
        start(false, second);
        // More than 1 MiB done, so there is a journal worth resuming from.
        QTRY_VERIFY_WITH_TIMEOUT(_phases.contains(QStringLiteral("Downloading")) && _lastDone > 1024 * 1024, 10000);
        dl_stop();
        const qint64 fullDownload = _lastTotal;
        const qint64 doneBeforeStop = _lastDone;
        // A stop sends neither signal, so a short wait that sees nothing is the expected result.
        const Outcome stopped = wait(800);
        QVERIFY(!stopped.finished);
        QVERIFY(stopped.error.isEmpty());
        // The stopped job leaves its journal behind for the next start.
        QVERIFY(QFile::exists(second + QStringLiteral("/.orv/journal")));
        outcome = run(false, second);
        QVERIFY2(outcome.finished, qPrintable(outcome.error));
        // The resumed download counts from what the journal recorded (at most the chunks in
        // flight on the two connections when the job stopped are fetched again), and its
        // figures cover the whole download, not only the rest.
        QCOMPARE(_downloadTotal, fullDownload);
        // For example, with 1.5 MiB done before the stop, the resumed job's first report must be
        // at least 768 KiB.
        QVERIFY2(_downloadFirstDone >= doneBeforeStop - 768 * 1024,
                 qPrintable(QStringLiteral("from %1 after %2").arg(_downloadFirstDone).arg(doneBeforeStop)));
    }

    void stoppedRepairLeavesTheGameUntrustedUntilAnUpdate()
    {
        _fixture->makeBuild(4 * 1024 * 1024, 75);
        QVERIFY(_fixture->publish() > 0);
        QVERIFY(run().finished);
        const QByteArray game = _fixture->gameDir().toUtf8();
        // 0 after a finished install: no interrupted job.
        QCOMPARE(dl_interrupted_job(game.constData()), 0);
        QVERIFY(QFile::remove(_fixture->gameDir() + QStringLiteral("/data/big.pak")));

        // 512 KiB/s, so the repair is still downloading when it is stopped.
        _fixture->writeConfig(contentUrl(), QJsonObject{{"bandwidth_limit", 512 * 1024}});
        start(true);
        QTRY_VERIFY_WITH_TIMEOUT(_phases.contains(QStringLiteral("Downloading")) && _lastDone > 0, 10000);
        dl_stop();
        QVERIFY(!wait(500).finished);
        // The stopped repair is reported as an interrupted job.
        QCOMPARE(dl_interrupted_job(game.constData()), 1);
        // big.pak has not been fully restored yet, so the tree differs from the build.
        QVERIFY(!_fixture->compareTree().isEmpty());

        // The installed manifest still lists the file unchanged: the update must not trust it.
        _fixture->writeConfig(contentUrl());
        const Outcome outcome = run(false);
        QVERIFY2(outcome.finished, qPrintable(outcome.error));
        QCOMPARE(_fixture->compareTree(), QString());
        QCOMPARE(dl_interrupted_job(game.constData()), 0);
    }

    void refusesASecondJob()
    {
        _fixture->makeBuild(2 * 1024 * 1024, 80);
        QVERIFY(_fixture->publish() > 0);
        _fixture->writeConfig(contentUrl(), QJsonObject{{"bandwidth_limit", 2 * 1024 * 1024}});
        start(false);
        // A repair started while the update runs is refused through the error callback with
        // "already running".
        dl_start_repair("test-token", _fixture->gameDir().toUtf8().constData());
        QTRY_VERIFY_WITH_TIMEOUT(!_failed->isEmpty(), 5000);
        QVERIFY(_failed->first().first().toString().contains(QStringLiteral("already running")));
        // Cleared so that wait() sees only the first job's outcome.
        _failed->clear();
        // The first job must still finish, even though the error callback called dl_stop.
        const Outcome outcome = wait();  // the running job carries on
        QVERIFY2(outcome.finished, qPrintable(outcome.error));
        QCOMPARE(_fixture->compareTree(), QString());

        // Another process working on the folder holds its lock.
        orv::dl::FolderLock lock;
        // The lock is held by this test through FolderLock on .orv/lock, so the job must fail with
        // "Another download job".
        QVERIFY(lock.tryLock((_fixture->gameDir() + QStringLiteral("/.orv/lock")).toStdString()));
        const Outcome locked = run();
        QVERIFY(locked.error.contains(QStringLiteral("Another download job")));
    }

    void diskFullGivesACleanErrorAndResumes()
    {
        // Mounting needs root. Otherwise the test is skipped.
        if (geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        const QString game = _fixture->gameDir();
        QVERIFY(QDir().mkpath(game));
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=8m", "tmpfs", game}) != 0)
            QSKIP("cannot mount a tmpfs here");
        // Unmounts on every way out of the function, including a failed QVERIFY that returns
        // early.
        struct Unmount {
            QString path;
            ~Unmount() { QProcess::execute(QStringLiteral("umount"), {path}); }
        } unmount{game};
        _fixture->makeBuild(6 * 1024 * 1024, 90);
        QVERIFY(_fixture->publish() > 0);
        // A 6 MiB build on an 8 MiB tmpfs is refused for lack of free disk space.
        const Outcome full = run();
        QVERIFY(!full.finished);
        QVERIFY2(full.error.contains(QStringLiteral("free disk space")), qPrintable(full.error));
        // Grows the tmpfs to 64 MiB, enough for the build, so the second part fails only through
        // the filler.
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,size=64m", game}), 0);

        // The disk fills up while the job runs (paused meanwhile, so it happens at a known point).
        _fixture->writeConfig(contentUrl(), QJsonObject{{"bandwidth_limit", 1024 * 1024}});
        start(false);
        QTRY_VERIFY_WITH_TIMEOUT(_phases.contains(QStringLiteral("Downloading")) && _lastDone > 0, 10000);
        dl_pause();
        QFile filler(game + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'f');
        // Writes 1 MiB blocks until a write or flush falls short, which leaves the tmpfs full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        dl_resume();
        const Outcome midway = wait();
        QVERIFY(!midway.finished);
        // Running out of space in the middle of a job gives its own "disk is full" message.
        QVERIFY2(midway.error.contains(QStringLiteral("disk is full")), qPrintable(midway.error));
        QVERIFY(QFile::remove(game + QStringLiteral("/filler")));

        // With the filler removed, a new job finishes and the tree matches the build.
        const Outcome outcome = run();
        QVERIFY2(outcome.finished, qPrintable(outcome.error));
        QCOMPARE(_fixture->compareTree(), QString());
    }
};

QTEST_GUILESS_MAIN(DownloaderTest)
#include "Downloader_test.moc"
