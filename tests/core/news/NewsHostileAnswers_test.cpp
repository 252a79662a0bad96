// Answers a hostile or broken news service may give: each is shown safely or refused, and
// the launcher's memory and waiting stay bounded whatever the service sends.

#include "NewsServiceFixture.h"

#include "news/BannersModel.h"
#include "news/BoundedDownload.h"
#include "news/NewsReceiver.h"
#include "services/UrlsManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using Quillon::NewsReceiver;

namespace {

const qint64 megabyte = 1024 * 1024;

// `size` bytes of spaces, gzip-compressed without ever holding them uncompressed.
QByteArray gzipBomb(qint64 size)
{
    z_stream stream{};
    // Window bits of 15 + 16 make zlib write a gzip header and trailer instead of a raw zlib
    // stream, which matches the Content-Encoding: gzip header set below. A memLevel of 9 is zlib's
    // largest.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // One megabyte of spaces is fed again and again, so the input held in memory stays at one
    // megabyte however large size is.
    QByteArray chunk(int(megabyte), ' ');
    QByteArray output;
    QByteArray buffer(int(megabyte), '\0');
    // written advances by a whole chunk each pass, so the total fed is size rounded up to a whole
    // megabyte. For 200 MB that is exactly 200 chunks.
    for (qint64 written = 0; written < size; written += chunk.size()) {
        // Only the pass that reaches size asks for Z_FINISH, which ends the stream and writes the
        // gzip trailer.
        const bool last = written + chunk.size() >= size;
        stream.next_in = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_in = uInt(chunk.size());
        // deflate is called again as long as it fills the whole output buffer, because a full
        // buffer means more output may be waiting, as happens while Z_FINISH flushes.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            // Appends only what deflate produced: the buffer size minus the room it left unused.
            output.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return output;
}

// Sends one endless-looking answer: `size` bytes of a JSON string, written as the client
// reads, so the server itself holds no more than a chunk at a time.
class StreamingServer : public QTcpServer
{
public:
    // Number of padding bytes to send after the JSON prefix. The same number is announced as
    // Content-Length when announceLength is set.
    qint64 size = 0;
    bool announceLength = true;
    // Running total of padding bytes handed to sockets. The test reads it to see how much went out
    // before the client hung up.
    qint64 sent = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Sockets are children of the server, so any still open are freed with it.
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The request is read and thrown away. Only the first readyRead starts an answer, and
            // the answered property keeps later request bytes from starting a second one.
            socket->readAll();
            if (socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
            if (announceLength)
                head += "Content-Length: " + QByteArray::number(size) + "\r\n";
            // The body opens a JSON string that the padding continues and nothing closes, so no
            // leading part of it parses as a complete document.
            socket->write(head + "\r\n{\"news\": [], \"padding\": \"");
            writeMore(socket);
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
            // Refills only while less than 256 KiB waits in the socket's buffer. Writing is thus
            // paced by how fast the client reads, and the server holds about one chunk.
            if (socket->bytesToWrite() < 256 * 1024)
                writeMore(socket);
        });
        // deleteLater rather than delete, because the socket is still inside its own signal when
        // it disconnects.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void writeMore(QTcpSocket *socket)
    {
        // Chunks are 256 KiB, and the last may be shorter. 100 MB makes 400 full chunks.
        const qint64 chunk = qMin<qint64>(256 * 1024, size - sent);
        // Stops once size is reached or the client has hung up, so sent never grows for a closed
        // connection.
        if (chunk <= 0 || socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write(QByteArray(int(chunk), 'x'));
        sent += chunk;
    }
};

// Builds a one-item news page. next_url is added only when nextUrl is neither undefined nor null,
// so a call with the default gives a last page.
QByteArray newsWithTitle(const QString &title, const QJsonValue &nextUrl = QJsonValue())
{
    QJsonObject answer{{"news", QJsonArray{QJsonObject{{"id", 1}, {"date", 5}, {"title", title}}}}};
    if (!nextUrl.isUndefined() && !nextUrl.isNull())
        answer.insert(QStringLiteral("next_url"), nextUrl);
    return QJsonDocument(answer).toJson();
}

}

// Each test feeds one kind of answer to the real loading code. init clears NewsReceiver's cache,
// which all receivers share, so a list from an earlier test is never handed out at once.
class NewsHostileAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void markupStaysText();
    void foreignNextPageIsNotFollowed_data();
    void foreignNextPageIsNotFollowed();
    void compressedBombIsRefused();
    void hugeBodyIsCutOff_data();
    void hugeBodyIsCutOff();
    void silentServiceIsGivenUp();

private:
    NewsServiceFixture _fixture;
};

void NewsHostileAnswersTest::initTestCase()
{
    QVERIFY(_fixture.setUp());
}

void NewsHostileAnswersTest::init()
{
    // A throwaway receiver is enough to clear the cache, because the cache is shared between
    // receivers.
    NewsReceiver().cleanCachedData();
}

void NewsHostileAnswersTest::markupStaysText()
{
    // Kept as the very characters sent; the windows show titles as plain text.
    const QString title = QStringLiteral("<b>Big</b> <a href=\"file:///etc/passwd\">news</a><img src=x>");
    _fixture.answer(NewsServiceFixture::newsPath, newsWithTitle(title));
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    receiver.loadNewsList();
    QVERIFY(loaded.wait());
    // The second argument of newsListLoaded is the item list. The title must come back exactly as
    // sent, neither escaped nor stripped.
    QCOMPARE(loaded.at(0).at(1).toList().value(0).toMap().value(QStringLiteral("title")).toString(), title);
}

void NewsHostileAnswersTest::foreignNextPageIsNotFollowed_data()
{
    QTest::addColumn<QString>("nextUrl");
    QTest::addColumn<bool>("followed");
    // Every row is built from the fixture's own address and changes one part of it: the port (+
    // 1), the host, the scheme, a file scheme, added user info, or a path with no scheme and host.
    const QUrl own = _fixture.service().url(QStringLiteral("/projects/7/news?offset=1"));
    QUrl otherPort = own;
    otherPort.setPort(own.port() + 1);
    QUrl otherHost = own;
    otherHost.setHost(QStringLiteral("evil.example"));
    QTest::newRow("own origin") << own.toString() << true;
    QTest::newRow("other host") << otherHost.toString() << false;
    QTest::newRow("other port") << otherPort.toString() << false;
    QTest::newRow("other scheme") << QStringLiteral("https://127.0.0.1:%1/projects/7/news").arg(own.port()) << false;
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("user info") << QStringLiteral("http://me@127.0.0.1:%1/projects/7/news").arg(own.port()) << false;
    QTest::newRow("relative") << QStringLiteral("/projects/7/news?offset=1") << false;
}

void NewsHostileAnswersTest::foreignNextPageIsNotFollowed()
{
    QFETCH(QString, nextUrl);
    QFETCH(bool, followed);
    _fixture.answer(NewsServiceFixture::newsPath, newsWithTitle(QStringLiteral("Page one"), nextUrl));
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    receiver.loadNewsList();
    QVERIFY(loaded.wait());
    // The page's own items are shown either way.
    QCOMPARE(loaded.at(0).at(1).toList().size(), 1);
    // loadNewsList(true) returns true only when a next page is known. A next_url from another
    // origin is treated as no next page at all.
    QCOMPARE(receiver.loadNewsList(true), followed);
}

void NewsHostileAnswersTest::compressedBombIsRefused()
{
    // 200 MB of spaces compresses to under one megabyte, so the reply expands more than 200-fold
    // if inflated.
    const QByteArray bomb = gzipBomb(200 * megabyte);
    QVERIFY(bomb.size() < int(megabyte));
    ScriptedHttpServer::Response response = ScriptedHttpServer::jsonResponse(200, bomb);
    response.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    // The same reply goes to both paths, so NewsReceiver and BannersModel each meet it.
    _fixture.service().setResponse(NewsServiceFixture::newsPath, response);
    _fixture.service().setResponse(NewsServiceFixture::bannerGroupsPath, response);

    // Peak memory is a high-water mark for the process, so only the growth from here is judged.
    const qint64 peakBefore = NewsServiceFixture::peakMemoryBytes();
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    receiver.loadNewsList();
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.at(0).at(0).toBool(), false);
    // The client asked for identity encoding, yet the service sends gzip anyway, and the load must
    // still fail.
    QVERIFY(_fixture.service().requests().last().header("Accept-Encoding") == "identity");

    BannersModel model;
    QSignalSpy bannersLoaded(&model, &BannersModel::bannersLoaded);
    model.getBanners();
    QVERIFY(bannersLoaded.wait());
    QCOMPARE(bannersLoaded.at(0).at(0).toBool(), false);
    QCOMPARE(model.rowCount(), 0);
    // The limit of 32 MB sits far below the 200 MB a fully inflated body would take.
    const qint64 growth = NewsServiceFixture::peakMemoryBytes() - peakBefore;
    qInfo("peak memory grew by %lld bytes", growth);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in quarantine: memory is measured in the plain build.
    Q_UNUSED(growth)
#else
    QVERIFY2(growth < 32 * megabyte, qPrintable(QString::number(growth)));
#endif
}

void NewsHostileAnswersTest::hugeBodyIsCutOff_data()
{
    QTest::addColumn<bool>("announceLength");
    QTest::newRow("100 MB announced") << true;
    QTest::newRow("100 MB unannounced") << false;
}

void NewsHostileAnswersTest::hugeBodyIsCutOff()
{
    QFETCH(bool, announceLength);
    StreamingServer server;
    // 100 MB of padding, five times the 20 MB the client may let through below.
    server.size = 100 * megabyte;
    server.announceLength = announceLength;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());

    // The same service address for both lists, now pointing at the streaming server.
    QTemporaryDir folder;
    // %1 takes the project id and %2 the locale. The shared UrlsManager is initialised again from
    // this file, so both lists point at the streaming server.
    const QString constants = folder.filePath(QStringLiteral("api_constants.json"));
    QFile file(constants);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"project_id", "7"},
                                         {"list_news_url", base + "/projects/%1/news?locale=%2"},
                                         {"ads_banners_url", base + "/projects/%1/banner_groups?locale=%2"}})
                   .toJson());
    file.close();
    QVERIFY(Quillon::UrlsManager::instance().init(constants));

    const qint64 peakBefore = NewsServiceFixture::peakMemoryBytes();
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    receiver.loadNewsList();
    // Twenty seconds, for the client to read up to its cap over loopback.
    QVERIFY(loaded.wait(20000));
    QCOMPARE(loaded.at(0).at(0).toBool(), false);
    // A cut-off body leaves no error message, unlike an error object from the service.
    QCOMPARE(receiver.errorMessage(), QString());
    qInfo("the server sent %lld bytes before the launcher hung up", server.sent);
    // Because the server only writes as the client reads, sent tracks what the client took, give
    // or take socket buffers. Under 20 MB means the client closed the connection early.
    QVERIFY2(server.sent < 20 * megabyte, qPrintable(QString::number(server.sent)));

    // Reset so that sent counts only the banners request.
    server.sent = 0;
    BannersModel model;
    QSignalSpy bannersLoaded(&model, &BannersModel::bannersLoaded);
    model.getBanners();
    QVERIFY(bannersLoaded.wait(20000));
    QCOMPARE(bannersLoaded.at(0).at(0).toBool(), false);
    const qint64 growth = NewsServiceFixture::peakMemoryBytes() - peakBefore;
    qInfo("peak memory grew by %lld bytes", growth);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in quarantine: memory is measured in the plain build.
    Q_UNUSED(growth)
#else
    QVERIFY2(growth < 32 * megabyte, qPrintable(QString::number(growth)));
#endif
}

void NewsHostileAnswersTest::silentServiceIsGivenUp()
{
    // Accepts the connection and never answers.
    QTcpServer silent;
    // The listening socket queues connections that nobody serves, so no request bytes are read and
    // no answer is written.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(Quillon::BoundedDownload::request(
        QUrl(QStringLiteral("http://127.0.0.1:%1/projects/7/news").arg(silent.serverPort()))));
    // attach watches the reply with the limits given. The returned object is used below to ask
    // whether it stopped the reply.
    const Quillon::BoundedDownload *download = Quillon::BoundedDownload::attach(reply, {1024, 300});
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(finished.wait(5000));
    // The reply must end neither at once nor at the 5 s limit of the spy: somewhere between 250 ms
    // and 3 s.
    QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // Giving up shows as a cancelled reply, and cutOff reports that the bounded download stopped
    // it.
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QVERIFY(download->cutOff());
    // QNetworkAccessManager::get leaves the reply to the caller, so the test frees it.
    delete reply;
}

QTEST_GUILESS_MAIN(NewsHostileAnswersTest)
#include "NewsHostileAnswers_test.moc"
