// Answers to range requests that do not match the request, from a scripted server that sends
// every pack whole whatever range is asked for: the library must take its bytes by position
// (never append what it did not ask for) and refuse a Content-Range that lies.

#include "ContentFixture.h"
#include "DownloaderEvents.h"
#include "ScriptedHttpServer.h"
#include "orv_downloader.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

class DownloaderRangesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        dl_init();
    }

    void cleanupTestCase()
    {
        dl_shutdown();
    }

    // claimedStart is the first byte the Content-Range header claims. At 0 the header truthfully
    // describes the whole pack as sent. At 4096 it claims the body begins 4096 bytes in, which the
    // library must refuse.
    void takesBytesByPosition_data()
    {
        QTest::addColumn<int>("claimedStart");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("206 with the whole pack and its true range") << 0 << true;
        QTest::newRow("206 whose Content-Range lies about the offset") << 4096 << false;
    }

    void takesBytesByPosition()
    {
        QFETCH(int, claimedStart);
        QFETCH(bool, succeeds);
        QTemporaryDir content;
        ContentFixture fixture(content.path());
        // 6 MiB spread over several packs, so the library asks for ranges that begin inside a
        // pack.
        fixture.makeBuild(6 * 1024 * 1024, 5);  // several packs, several ranges per pack
        QVERIFY(fixture.publish() > 0);

        ScriptedHttpServer server;
        QVERIFY(server.listenHttp());
        // Each published file gets a fixed answer under /content/. The server sends the same whole
        // body whatever Range a request carries.
        QDirIterator files(content.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = QDir(content.path()).relativeFilePath(path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            ScriptedHttpServer::Response response;
            response.body = file.readAll();
            // Only pack files are answered as 206 with a Content-Range. Manifests and other files
            // keep the response's default status.
            if (relative.startsWith(QStringLiteral("packs/"))) {
                response.status = 206;
                // For a 1000-byte pack and claimedStart 4096 this gives "bytes 4096-5095/5096".
                // With 0 it gives "bytes 0-999/1000".
                const QByteArray range = "bytes " + QByteArray::number(claimedStart) + '-'
                    + QByteArray::number(claimedStart + response.body.size() - 1) + '/'
                    + QByteArray::number(claimedStart + response.body.size());
                response.headers.append({"Content-Range", range});
            }
            server.setResponse(QStringLiteral("/content/") + relative, response);
        }
        fixture.writeConfig(server.url(QStringLiteral("/content/")).toString(), QJsonObject{{"max_retries", 1}});

        QSignalSpy finished(&DownloaderEvents::instance(), &DownloaderEvents::finished);
        QSignalSpy failed(&DownloaderEvents::instance(), &DownloaderEvents::failed);
        // The scripted server is not told about any token, so an empty one is passed.
        dl_start_update("", fixture.gameDir().toUtf8().constData());
        DownloaderEvents::registerCallbacks();
        // Waits up to 30 s for either outcome signal. The spies were made before the start call.
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 30000);
        if (succeeds) {
            // On failure the first argument of the first failed signal is shown as the message.
            QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
            QCOMPARE(fixture.compareTree(), QString());
            // A Range that starts with bytes= but not with bytes=0- asked for the middle of a pack
            // yet got the whole pack. Finishing correctly then shows the library picked its bytes
            // out by position.
            bool askedForAnInnerRange = false;  // so some answer really did not match its request
            for (const ScriptedHttpServer::Request &request : server.requests())
                askedForAnInnerRange = askedForAnInnerRange
                    || (request.header("Range").startsWith("bytes=") && !request.header("Range").startsWith("bytes=0-"));
            QVERIFY(askedForAnInnerRange);
        } else {
            QVERIFY(finished.isEmpty());
            // On refusal no game file is written, and big.pak in particular is absent.
            QVERIFY(!QFile::exists(fixture.gameDir() + QStringLiteral("/data/big.pak")));
        }
    }
};

QTEST_GUILESS_MAIN(DownloaderRangesTest)
#include "DownloaderRanges_test.moc"
