// orv-standin started for real on free ports: every route answers in the shapes the
// launcher reads, the one-time login address works once, and each fault option does what
// it says.

#include "StandinProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kProject = QStringLiteral("7");
const QByteArray kContentToken = "content-secret";
const QString kDemoLogin = QStringLiteral("demo@orv.test");
const QString kDemoPassword = QStringLiteral("demo-pass");
const QString kDemoToken = QStringLiteral("5f0c1d7e9a2b4c6d8e0f1a3b5c7d9e1f");

// One finished request as the client saw it; status stays 0 when no HTTP status came back.
struct Answer
{
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    // Keys are lowercased by fetch, so lookups use "content-type" whatever case the server sent.
    QMap<QByteArray, QByteArray> headers;
    // Wall time from sending to finished, used by the latency and bandwidth checks.
    qint64 elapsedMs = 0;

    // An empty object when the body is not a JSON object.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// Byte i is (7i + i/251) mod 256, so byte 1 is 7 and byte 251 is (1757 + 1) mod 256 = 222; the
// i/251 term keeps the pattern from repeating every 256 bytes, so a slice taken from the wrong
// offset does not match by chance.
QByteArray contentBytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((i * 7 + i / 251) & 0xff));
    return bytes;
}

} // namespace

class StandinTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void passwordLogin_data();
    void passwordLogin();
    void oneTimeAddressAnswersOnce();
    void socialProvidersInServiceOrder();
    void providerPageHandsTokenToScheme();
    void latestRelease();
    void newsPaging_data();
    void newsPaging();
    void newsErrors_data();
    void newsErrors();
    void bannerNewsWithOpenUrlActions();
    void bannerGroupsUnsorted();
    void steamExchange_data();
    void steamExchange();
    void crashUploadStoresDump();
    void content_data();
    void content();

    void injectedStatus_data();
    void injectedStatus();
    void latency();
    void droppedConnection();
    void stalledConnection();
    void bandwidthCap();
    void ignoreRange();
    void corruptBody();
    void controlEndpoint();
    void faultFromCommandLine();
    void stopCutsDelaysShort();

private:
    Answer fetch(const QUrl &url, const QByteArray &verb = "GET", const QByteArray &body = QByteArray(),
                 const QList<QPair<QByteArray, QByteArray>> &headers = {});
    Answer fetchContent(const QString &path, const QByteArray &range = QByteArray());
    // A GET on a bare socket, read until the server closes it: shows exactly what was sent,
    // with no client library retrying or smoothing over a cut connection.
    QByteArray rawContentGet(const QString &path, qint64 &elapsedMs);

    StandinProcess _standin;
    QNetworkAccessManager _network;
    QByteArray _file; // the content file served under /content/game/data.bin
};

void StandinTest::initTestCase()
{
    // The content_token override makes /content/ demand a Bearer token, which the "no token" and
    // "wrong token" rows rely on.
    QVERIFY2(_standin.start(QJsonObject{{QStringLiteral("content_token"), QString::fromLatin1(kContentToken)}}),
             qPrintable(_standin.errorString()));
    QVERIFY(_standin.loginPort() > 0 && _standin.webPort() > 0 && _standin.steamPort() > 0);
    // 200 KiB, 204800 bytes, the Content-Length droppedConnection expects.
    _file = contentBytes(200 * 1024);
    QVERIFY(QDir().mkpath(_standin.contentRoot() + QStringLiteral("/game")));
    QFile file(_standin.contentRoot() + QStringLiteral("/game/data.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(_file), qint64(_file.size()));
}

void StandinTest::cleanupTestCase()
{
    QCOMPARE(_standin.stop(), 0); // SIGTERM ends it cleanly
}

void StandinTest::init()
{
    // Faults added by one test would otherwise still apply to the next.
    QVERIFY(_standin.clearFaults());
}

Answer StandinTest::fetch(const QUrl &url, const QByteArray &verb, const QByteArray &body,
                          const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(StandinProcess::trustingSslConfiguration());
    // Redirects are not followed, so a 302 and its Location header reach the test, as
    // oneTimeAddressAnswersOnce needs.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    // A JSON content type goes with any body, which suits every POST sent through fetch; the crash
    // upload builds its own request.
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QElapsedTimer timer;
    timer.start();
    // HEAD through its own call: as a custom verb Qt would wait for the announced body.
    QNetworkReply *reply = verb == "HEAD" ? _network.head(request) : _network.sendCustomRequest(request, verb, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply can already be finished, in which case its finished signal has passed and waiting
    // would only run out.
    if (!reply->isFinished())
        finished.wait(20000);
    Answer answer;
    answer.elapsedMs = timer.elapsed();
    // 0 when the reply carries no HTTP status.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.error = reply->error();
    answer.body = reply->readAll();
    for (const auto &pair : reply->rawHeaderPairs())
        answer.headers.insert(pair.first.toLower(), pair.second);
    // Freed once control returns to the event loop.
    reply->deleteLater();
    return answer;
}

Answer StandinTest::fetchContent(const QString &path, const QByteArray &range)
{
    // Every content request carries the token; a Range header is added only when one is given.
    QList<QPair<QByteArray, QByteArray>> headers{{"Authorization", "Bearer " + kContentToken}};
    if (!range.isEmpty())
        headers.append({"Range", range});
    return fetch(_standin.webUrl(QStringLiteral("/content/") + path), "GET", QByteArray(), headers);
}

QByteArray StandinTest::rawContentGet(const QString &path, qint64 &elapsedMs)
{
    QTcpSocket socket;
    QElapsedTimer timer;
    timer.start();
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(_standin.webPort()));
    if (!socket.waitForConnected(5000))
        return QByteArray();
    // A bare HTTP/1.1 request carrying the content token, so nothing sits between the test and the
    // server's bytes.
    socket.write("GET /content/" + path.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer "
                 + kContentToken + "\r\n\r\n");
    QByteArray received;
    // Reads until the server closes the connection or 10 s pass, waiting at most 200 ms per round.
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 10000) {
        socket.waitForReadyRead(200);
        received += socket.readAll();
    }
    // Collects bytes that arrived together with the close.
    received += socket.readAll();
    elapsedMs = timer.elapsed();
    return received;
}

void StandinTest::passwordLogin_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");

    // The body as the launcher sends it, with its key order and spacing; the other rows use
    // compact JSON.
    const QByteArray good = R"({"password": "demo-pass", "remember_me": true, "username": "demo@orv.test"})";
    QTest::newRow("known account") << kProject << good << 200;
    QTest::newRow("second account, remember false")
        << kProject << QByteArray(R"({"password":"tester-pass","remember_me":false,"username":"tester"})") << 200;
    QTest::newRow("wrong password") << kProject
                                    << QByteArray(R"({"password":"nope","remember_me":true,"username":"demo@orv.test"})")
                                    << 401;
    // A wrong password and an unknown user both give 401, so the answer does not tell them apart.
    QTest::newRow("unknown account") << kProject
                                     << QByteArray(R"({"password":"demo-pass","remember_me":true,"username":"ghost"})")
                                     << 401;
    // Malformed requests are 400: a form body, a missing field, a field of the wrong type.
    QTest::newRow("not JSON") << kProject << QByteArray("username=demo") << 400;
    QTest::newRow("password missing") << kProject << QByteArray(R"({"username":"demo@orv.test"})") << 400;
    QTest::newRow("username a number") << kProject << QByteArray(R"({"username":5,"password":"demo-pass"})") << 400;
    // A good body for project 8 gets 404.
    QTest::newRow("unknown project") << QStringLiteral("8") << good << 404;
}

void StandinTest::passwordLogin()
{
    QFETCH(QString, project);
    QFETCH(QByteArray, body);
    QFETCH(int, status);

    const Answer answer = fetch(
        _standin.loginUrl(QStringLiteral("/api/proxy/login?projectId=%1&redirect_url=orv%3a%2f%2f").arg(project)),
        "POST", body);
    QCOMPARE(answer.status, status);
    // Errors come as JSON too, not only successes.
    QVERIFY(answer.headers.value("content-type").startsWith("application/json"));
    const QJsonObject json = answer.json();
    if (status == 200) {
        QVERIFY(!json.contains(QStringLiteral("error")));
        const QString loginUrl = json.value(QStringLiteral("login_url")).toString();
        // A successful login answers with a one-time address on the login service, not with the
        // token itself.
        QVERIFY2(loginUrl.startsWith(_standin.loginUrl(QStringLiteral("/")).toString()), qPrintable(loginUrl));
    } else {
        QVERIFY(!json.contains(QStringLiteral("login_url")));
        // Login errors carry error.description; the web service's errors use error.message
        // instead, as newsErrors checks.
        QVERIFY(!json.value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString().isEmpty());
    }
}

void StandinTest::oneTimeAddressAnswersOnce()
{
    const Answer login = fetch(_standin.loginUrl(QStringLiteral("/api/proxy/login?projectId=7&redirect_url=orv%3a%2f%2f")),
                               "POST", R"({"password":"demo-pass","remember_me":false,"username":"demo@orv.test"})");
    QCOMPARE(login.status, 200);
    // The address from a fresh login; the first visit spends it.
    const QUrl oneTime(login.json().value(QStringLiteral("login_url")).toString());

    const Answer first = fetch(oneTime);
    QCOMPARE(first.status, 302);
    // The launcher takes everything after "token=": the token must be the end of the address.
    QCOMPARE(first.headers.value("location"), QByteArray("orv://?token=") + kDemoToken.toLatin1());

    const Answer second = fetch(oneTime);
    QCOMPARE(second.status, 410);
    // A spent address gives 410 without a Location, so a second visit cannot hand the token out
    // again.
    QVERIFY(!second.headers.contains("location"));
    QVERIFY(!second.json().value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString().isEmpty());

    // An address that was never issued also gets 410, not 404.
    const Answer guessed = fetch(_standin.loginUrl(QStringLiteral("/api/proxy/session/0123456789abcdef")));
    QCOMPARE(guessed.status, 410);
}

void StandinTest::socialProvidersInServiceOrder()
{
    const Answer answer = fetch(_standin.loginUrl(
        QStringLiteral("/api/social/login_urls?projectId=7&redirect_url=orv%3a%2f%2f&locale=en_XX")));
    QCOMPARE(answer.status, 200);
    const QJsonObject providers = answer.json();
    // Exactly five providers, all checked below.
    QCOMPARE(providers.size(), 5);
    // The order is the one of the raw text, which a JSON object does not keep.
    QStringList order;
    int previous = -1;
    for (const QString &name : {QStringLiteral("VK"), QStringLiteral("Google"), QStringLiteral("Facebook"),
                                QStringLiteral("Twitch"), QStringLiteral("Apple")}) {
        // Each name's position in the raw text, quoted and followed by a colon, must come after
        // the previous one.
        const int position = answer.body.indexOf("\"" + name.toUtf8() + "\":");
        QVERIFY2(position > previous, qPrintable(name));
        previous = position;
        order << name;
        QVERIFY(providers.value(name).toString().startsWith(_standin.loginUrl(QStringLiteral("/social/")).toString()));
    }
    QStringList sorted = order;
    sorted.sort();
    // The expected order differs from the alphabetical one, so a reader that lists QJsonObject
    // keys, which come out sorted, would fail this.
    QVERIFY(order != sorted);

    // A project id of "x" is treated as unknown: 404 with an error object.
    const Answer wrongProject = fetch(_standin.loginUrl(QStringLiteral("/api/social/login_urls?projectId=x")));
    QCOMPARE(wrongProject.status, 404);
    QVERIFY(wrongProject.json().value(QStringLiteral("error")).isObject());
}

void StandinTest::providerPageHandsTokenToScheme()
{
    const Answer list = fetch(_standin.loginUrl(
        QStringLiteral("/api/social/login_urls?projectId=7&redirect_url=orv%3a%2f%2f&locale=en_XX")));
    // The Google link from the list, followed as a browser would.
    const Answer page = fetch(QUrl(list.json().value(QStringLiteral("Google")).toString()));
    QCOMPARE(page.status, 200);
    QVERIFY(page.headers.value("content-type").startsWith("text/html"));
    // No "?" after the scheme: the launcher reads the pairs straight after "://".
    const QByteArray link = "href=\"orv://token=" + kDemoToken.toLatin1() + "&amp;email=demo%40orv.test\"";
    QVERIFY2(page.body.contains(link), page.body.constData());

    const Answer foreignRedirect =
        fetch(_standin.loginUrl(QStringLiteral("/social/google?redirect_url=https%3a%2f%2fevil.example%2f")));
    QCOMPARE(foreignRedirect.status, 400);
    // An unknown provider name gives 404.
    QCOMPARE(fetch(_standin.loginUrl(QStringLiteral("/social/myspace"))).status, 404);
}

void StandinTest::latestRelease()
{
    // A release list of its own: the default stage has its archive, "beta" announces a build
    // whose archive is missing, which is answered without an address.
    QTemporaryDir releases;
    QFile list(releases.filePath(QStringLiteral("releases.json")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(R"({"stages": {"": {"build_number": 59, "file_name": "launcher-59.zip"},
                              "beta": {"build_number": 60, "file_name": "launcher-60.zip"}}})");
    list.close();
    const QByteArray archive = contentBytes(5000);
    QFile archiveFile(releases.filePath(QStringLiteral("launcher-59.zip")));
    QVERIFY(archiveFile.open(QIODevice::WriteOnly));
    archiveFile.write(archive);
    archiveFile.close();
    StandinProcess standin;
    // release_dir and releases_file replace the defaults, so only the two stages written above
    // exist.
    QVERIFY2(standin.start(QJsonObject{{QStringLiteral("release_dir"), releases.path()},
                                       {QStringLiteral("releases_file"), list.fileName()}}),
             qPrintable(standin.errorString()));

    const Answer answer = fetch(standin.webUrl(QStringLiteral("/projects/7/launcher_releases/latest?architecture=x86")));
    QCOMPARE(answer.status, 200);
    const QJsonObject build = answer.json().value(QStringLiteral("build")).toObject();
    QCOMPARE(build.value(QStringLiteral("build_number")).toInt(), 59);
    const QUrl address(build.value(QStringLiteral("file_name")).toString());
    QCOMPARE(address, standin.webUrl(QStringLiteral("/releases/launcher-59.zip")));
    QCOMPARE(build.value(QStringLiteral("size")).toInt(), archive.size());
    // toHex gives lowercase hex, so the service must answer in lowercase.
    QCOMPARE(build.value(QStringLiteral("sha256")).toString().toLatin1(),
             QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex());
    const Answer download = fetch(address);
    QCOMPARE(download.status, 200);
    QCOMPARE(download.body, archive);

    const Answer beta = fetch(standin.webUrl(QStringLiteral("/projects/7/launcher_releases/latest?stage=beta&architecture=x86")));
    QCOMPARE(beta.status, 200);
    const QJsonObject betaBuild = beta.json().value(QStringLiteral("build")).toObject();
    QCOMPARE(betaBuild.value(QStringLiteral("build_number")).toInt(), 60);
    QVERIFY(!betaBuild.contains(QStringLiteral("file_name")));
    QVERIFY(!betaBuild.contains(QStringLiteral("sha256")));
    QCOMPARE(standin.stop(), 0);

    // Project 99 has no releases; the answer is 404 with error.message.
    const Answer unknown = fetch(_standin.webUrl(QStringLiteral("/projects/99/launcher_releases/latest")));
    QCOMPARE(unknown.status, 404);
    QVERIFY(!unknown.json().value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString().isEmpty());
}

void StandinTest::newsPaging_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("servedAs");
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("ru") << "ru" << "ru";
    QTest::newRow("de") << "de" << "de";
    QTest::newRow("missing language falls back to English") << "zh-cn" << "en";
}

void StandinTest::newsPaging()
{
    QFETCH(QString, locale);
    QFETCH(QString, servedAs);

    // limit=50 is the page size; the loop follows next_url until a page has none.
    QUrl next = _standin.webUrl(QStringLiteral("/projects/7/news?limit=50&locale=") + locale);
    int pages = 0;
    QList<QJsonObject> items;
    // At most 10 pages, so a next_url chain that never ends cannot loop forever.
    while (next.isValid() && pages < 10) {
        const Answer page = fetch(next);
        QCOMPARE(page.status, 200);
        const QJsonObject json = page.json();
        const QJsonArray news = json.value(QStringLiteral("news")).toArray();
        QVERIFY(news.size() <= 50);
        for (const QJsonValue &item : news)
            items.append(item.toObject());
        ++pages;
        next = QUrl();
        if (json.contains(QStringLiteral("next_url"))) {
            next = QUrl(json.value(QStringLiteral("next_url")).toString());
            // Only the last page may be short: a page that points further must be full.
            QCOMPARE(news.size(), 50);
            QVERIFY2(next.toString().startsWith(_standin.webUrl(QStringLiteral("/projects/7/news?")).toString()),
                     qPrintable(next.toString()));
        }
    }
    // With 120 items or more at 50 a page there are at least three pages, e.g. 50, 50 and 20.
    QVERIFY(pages >= 3);
    QVERIFY(items.size() >= 120);
    QSet<qint64> ids;
    // Starts at the largest value so the first date always passes; equal dates are allowed.
    qint64 previousDate = std::numeric_limits<qint64>::max();
    for (const QJsonObject &item : items) {
        for (const char *key : {"id", "date", "title", "text_short", "text_long", "image"})
            QVERIFY2(item.contains(QLatin1String(key)), key);
        const qint64 date = item.value(QStringLiteral("date")).toVariant().toLongLong();
        QVERIFY(date <= previousDate); // newest first
        previousDate = date;
        ids.insert(item.value(QStringLiteral("id")).toVariant().toLongLong());
        QVERIFY(item.value(QStringLiteral("image")).toString().startsWith(_standin.webUrl(QStringLiteral("/images/")).toString()));
    }
    // The set is as large as the list only if no id repeats, across pages too.
    QCOMPARE(ids.size(), items.size());

    // The newest English item, fetched with limit=1.
    const QJsonObject english = fetch(_standin.webUrl(QStringLiteral("/projects/7/news?limit=1&locale=en")))
                                    .json().value(QStringLiteral("news")).toArray().first().toObject();
    // For "zh-cn" the first title must equal the English one, since the row expects "en"; for ru
    // and de it must differ.
    QCOMPARE(items.first().value(QStringLiteral("title")) == english.value(QStringLiteral("title")), servedAs == "en");
    const Answer image = fetch(QUrl(items.first().value(QStringLiteral("image")).toString()));
    QCOMPARE(image.status, 200);
    // PNG files begin with the byte 0x89 followed by "PNG".
    QVERIFY(image.body.startsWith("\x89PNG"));
}

void StandinTest::newsErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown project") << "/projects/8/news?limit=50&locale=en" << 404;
    QTest::newRow("limit 0") << "/projects/7/news?limit=0&locale=en" << 400;
    QTest::newRow("limit not a number") << "/projects/7/news?limit=ten&locale=en" << 400;
    QTest::newRow("banner news of unknown project") << "/projects/8/banner_news?locale=en" << 404;
    QTest::newRow("banner groups of unknown project") << "/projects/8/banner_groups?locale=en" << 404;
    // An unknown route is also a 404 in the same JSON error shape.
    QTest::newRow("unknown route") << "/projects/7/nothing" << 404;
}

void StandinTest::newsErrors()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    const Answer answer = fetch(_standin.webUrl(path));
    QCOMPARE(answer.status, status);
    // Every error here, wrong route or wrong parameter, carries error.message.
    QVERIFY(!answer.json().value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString().isEmpty());
}

void StandinTest::bannerNewsWithOpenUrlActions()
{
    const Answer answer = fetch(_standin.webUrl(QStringLiteral("/projects/7/banner_news?locale=ru")));
    QCOMPARE(answer.status, 200);
    const QJsonArray items = answer.json().value(QStringLiteral("banner_news")).toArray();
    // At least three items, each checked below.
    QVERIFY(items.size() >= 3);
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        for (const char *key : {"id", "date", "action", "title", "image"})
            QVERIFY2(item.contains(QLatin1String(key)), key);
        const QString action = item.value(QStringLiteral("action")).toString();
        QVERIFY2(action.startsWith(QStringLiteral("openurl:") + _standin.webUrl(QStringLiteral("/site/")).toString()),
                 qPrintable(action));
        // Strips the 8 characters of "openurl:" and fetches the address that remains.
        const Answer page = fetch(QUrl(action.mid(int(qstrlen("openurl:")))));
        QCOMPARE(page.status, 200);
    }
    const Answer image = fetch(QUrl(items.first().toObject().value(QStringLiteral("image")).toString()));
    QCOMPARE(image.status, 200);
    // Exactly image/png, not only a prefix.
    QCOMPARE(image.headers.value("content-type"), QByteArray("image/png"));
}

void StandinTest::bannerGroupsUnsorted()
{
    const Answer answer = fetch(_standin.webUrl(QStringLiteral("/projects/7/banner_groups?locale=de")));
    QCOMPARE(answer.status, 200);
    const QJsonArray groups = answer.json().value(QStringLiteral("banner_groups")).toArray();
    QSet<QString> sizes;
    QList<int> groupOrders;
    bool bannersUnsorted = false;
    for (const QJsonValue &value : groups) {
        const QJsonObject group = value.toObject();
        // The set counts distinct size values; at least three are expected below.
        sizes.insert(group.value(QStringLiteral("size")).toString());
        groupOrders.append(group.value(QStringLiteral("order")).toInt());
        QList<int> bannerOrders;
        for (const QJsonValue &bannerValue : group.value(QStringLiteral("banners")).toArray()) {
            const QJsonObject banner = bannerValue.toObject();
            for (const char *key : {"id", "locale", "title", "description", "image", "action", "type", "order"})
                QVERIFY2(banner.contains(QLatin1String(key)), key);
            // Banners come in the requested locale.
            QCOMPARE(banner.value(QStringLiteral("locale")).toString(), QStringLiteral("de"));
            bannerOrders.append(banner.value(QStringLiteral("order")).toInt());
            QCOMPARE(fetch(QUrl(banner.value(QStringLiteral("image")).toString())).status, 200);
        }
        // One group with banners out of order is enough.
        bannersUnsorted |= !std::is_sorted(bannerOrders.begin(), bannerOrders.end());
    }
    QVERIFY(sizes.size() >= 3);
    // Neither the groups nor, in at least one group, the banners arrive sorted by their order
    // field; these checks insist on it.
    QVERIFY(!std::is_sorted(groupOrders.begin(), groupOrders.end()));
    QVERIFY(bannersUnsorted);
}

void StandinTest::steamExchange_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    // The ticket must fit an unsigned 32-bit number: 4294967295 is the largest accepted,
    // 4294967296 is one past it, and negative or absent tickets are refused.
    QTest::newRow("small handle") << "?ticket=17" << 200;
    QTest::newRow("top bit set") << "?ticket=4294967295" << 200;
    QTest::newRow("beyond 32 bits") << "?ticket=4294967296" << 400;
    QTest::newRow("negative") << "?ticket=-1" << 400;
    QTest::newRow("no ticket") << "" << 400;
}

void StandinTest::steamExchange()
{
    QFETCH(QString, query);
    QFETCH(int, status);
    const Answer answer = fetch(_standin.steamUrl(QStringLiteral("/") + query));
    QCOMPARE(answer.status, status);
    if (status == 200) {
        QVERIFY(answer.headers.value("content-type").startsWith("text/plain"));
        // Plain text, unlike the provider page, so "&" stays unescaped here.
        QCOMPARE(answer.body, "orv://token=" + kDemoToken.toLatin1() + "&email=demo%40orv.test");
    }
}

void StandinTest::crashUploadStoresDump()
{
    // The form as the launcher's dump uploader builds it: two parts without any headers,
    // then the dump under "upload_file_minidump", its file name neither escaped nor cut.
    const QByteArray dump = contentBytes(5000);
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The name and version parts carry a body only, no Content-Disposition.
    QHttpPart name;
    name.setBody("launcher");
    QHttpPart version;
    version.setBody("0.59");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"upload_file_minidump\"; filename=\"crash 1 \"x\".dmp\""));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    file.setBody(dump);
    form->append(name);
    form->append(version);
    form->append(file);
    QNetworkRequest request(_standin.webUrl(QStringLiteral("/crash/upload")));
    request.setRawHeader("User-Agent", "launcher/0.59");
    QNetworkReply *reply = _network.post(request, form);
    // Parenting the form to the reply frees both together.
    form->setParent(reply);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QString crashId = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("crash_id")).toString();
    reply->deleteLater();
    QVERIFY(!crashId.isEmpty());

    QFile note(_standin.dumpDir() + QLatin1Char('/') + crashId + QStringLiteral(".json"));
    QVERIFY(note.open(QIODevice::ReadOnly));
    const QJsonObject meta = QJsonDocument::fromJson(note.readAll()).object();
    QCOMPARE(meta.value(QStringLiteral("product")).toString(), QStringLiteral("launcher"));
    QCOMPARE(meta.value(QStringLiteral("version")).toString(), QStringLiteral("0.59"));
    QCOMPARE(meta.value(QStringLiteral("file_name")).toString(), QStringLiteral("crash 1 \"x\".dmp"));
    // stored_as names the dump's own file in the dump folder, beside the note.
    QFile stored(_standin.dumpDir() + QLatin1Char('/') + meta.value(QStringLiteral("stored_as")).toString());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), dump);

    // A JSON body instead of a multipart form gets 400.
    const Answer notAForm = fetch(_standin.webUrl(QStringLiteral("/crash/upload")), "POST", "{}");
    QCOMPARE(notAForm.status, 400);
}

void StandinTest::content_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("length");

    const QByteArray bearer = "Bearer " + kContentToken;
    // Must match the 200 KiB written in initTestCase.
    const qint64 size = 200 * 1024;
    QTest::newRow("whole file") << "game/data.bin" << bearer << QByteArray() << 200 << qint64(0) << size;
    QTest::newRow("range") << "game/data.bin" << bearer << QByteArray("bytes=1000-1999") << 206 << qint64(1000)
                           << qint64(1000);
    // From 204000 to the end: 204800 - 204000 = 800 bytes.
    QTest::newRow("open range") << "game/data.bin" << bearer << QByteArray("bytes=204000-") << 206 << qint64(204000)
                                << size - 204000;
    // The last 100 bytes: first byte 204700, length 100.
    QTest::newRow("suffix range") << "game/data.bin" << bearer << QByteArray("bytes=-100") << 206 << size - 100
                                  << qint64(100);
    // A length of -1 marks rows whose body is not compared.
    QTest::newRow("range past the end") << "game/data.bin" << bearer << QByteArray("bytes=999999-") << 416
                                        << qint64(0) << qint64(-1);
    QTest::newRow("no token") << "game/data.bin" << QByteArray() << QByteArray() << 401 << qint64(0) << qint64(-1);
    QTest::newRow("wrong token") << "game/data.bin" << QByteArray("Bearer guess") << QByteArray() << 401 << qint64(0)
                                 << qint64(-1);
    QTest::newRow("missing file") << "game/none.bin" << bearer << QByteArray() << 404 << qint64(0) << qint64(-1);
    // "%2F" is an encoded slash; the request must not reach anything outside the content folder
    // and is answered like a missing file.
    QTest::newRow("escape the folder") << "..%2Fstandin.json" << bearer << QByteArray() << 404 << qint64(0)
                                       << qint64(-1);
    // A folder is not served and is answered like a missing file.
    QTest::newRow("a folder") << "game" << bearer << QByteArray() << 404 << qint64(0) << qint64(-1);
}

void StandinTest::content()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(qint64, first);
    QFETCH(qint64, length);

    QList<QPair<QByteArray, QByteArray>> headers;
    if (!authorization.isEmpty())
        headers.append({"Authorization", authorization});
    if (!range.isEmpty())
        headers.append({"Range", range});
    // fromEncoded takes the row's percent escapes as they are, so "..%2F" reaches the server still
    // encoded.
    const QUrl url = QUrl::fromEncoded("/content/" + path.toLatin1());
    const Answer answer = fetch(_standin.webUrl(QString()).resolved(url), "GET", QByteArray(), headers);
    QCOMPARE(answer.status, status);
    if (status == 401)
        QVERIFY(answer.headers.value("www-authenticate").startsWith("Bearer"));
    if (status == 416)
        QCOMPARE(answer.headers.value("content-range"), QByteArray("bytes */") + QByteArray::number(_file.size()));
    if (length < 0)
        return;
    // For 200 and 206 rows the body must be exactly the requested slice.
    QCOMPARE(answer.body, _file.mid(int(first), int(length)));
    if (status == 206) {
        // e.g. bytes=1000-1999 gives "bytes 1000-1999/204800".
        QCOMPARE(answer.headers.value("content-range"), QStringLiteral("bytes %1-%2/%3")
                                                            .arg(first).arg(first + length - 1).arg(_file.size())
                                                            .toLatin1());
    }
    // HEAD must answer with the same status and the length the GET body had, with no body of its
    // own.
    const Answer head = fetch(_standin.webUrl(QString()).resolved(url), "HEAD", QByteArray(), headers);
    QCOMPARE(head.status, status);
    QCOMPARE(head.headers.value("content-length").toLongLong(), length);
    QVERIFY(head.body.isEmpty());
}

void StandinTest::injectedStatus_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("login") << "login"
                           << _standin.loginUrl(QStringLiteral("/api/social/login_urls?projectId=7&redirect_url=orv%3a%2f%2f"));
    QTest::newRow("web") << "web" << _standin.webUrl(QStringLiteral("/projects/7/banner_news?locale=en"));
    QTest::newRow("steam") << "steam" << _standin.steamUrl(QStringLiteral("/?ticket=5"));
}

void StandinTest::injectedStatus()
{
    QFETCH(QString, service);
    QFETCH(QUrl, url);
    // route "/" matches every path, service narrows it to one of the three ports, and count 2 lets
    // exactly two requests fail.
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/")},
                                          {QStringLiteral("service"), service},
                                          {QStringLiteral("status"), 503},
                                          {QStringLiteral("count"), 2}}));
    for (int i = 0; i < 2; ++i) {
        const Answer failed = fetch(url);
        QCOMPARE(failed.status, 503);
        QCOMPARE(failed.json().value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString(),
                 QStringLiteral("injected fault"));
    }
    // The third request answers normally.
    QCOMPARE(fetch(url).status, 200); // the count is used up
}

void StandinTest::latency()
{
    // A one-use 600 ms delay on the banner groups route.
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/projects/7/banner_groups")},
                                          {QStringLiteral("latency_ms"), 600},
                                          {QStringLiteral("count"), 1}}));
    const Answer slow = fetch(_standin.webUrl(QStringLiteral("/projects/7/banner_groups?locale=en")));
    QCOMPARE(slow.status, 200);
    QVERIFY2(slow.elapsedMs >= 600, qPrintable(QString::number(slow.elapsedMs)));
    // The delay holds the answer back but leaves it whole.
    QVERIFY(slow.json().contains(QStringLiteral("banner_groups")));
}

void StandinTest::droppedConnection()
{
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/content/")},
                                          {QStringLiteral("drop_after_bytes"), 1000}}));
    qint64 elapsedMs = 0;
    const QByteArray dropped = rawContentGet(QStringLiteral("game/data.bin"), elapsedMs);
    const int headerEnd = dropped.indexOf("\r\n\r\n");
    QVERIFY(dropped.startsWith("HTTP/1.1 200"));
    // The headers promise all 204800 bytes.
    QVERIFY(dropped.left(headerEnd).contains("Content-Length: 204800"));
    // The 1000 bytes are counted after the headers.
    QCOMPARE(dropped.mid(headerEnd + 4), _file.left(1000)); // then the server closed the connection
    // Well under rawContentGet's 10 s limit, so the server closed the socket rather than leaving
    // it open.
    QVERIFY(elapsedMs < 5000);
    // What a client library makes of it: an error, never a complete download.
    const Answer answer = fetchContent(QStringLiteral("game/data.bin"));
    // Either Qt reports an error or the body comes out short.
    QVERIFY(answer.error != QNetworkReply::NoError || answer.body.size() < _file.size());
}

void StandinTest::stalledConnection()
{
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/content/game/")},
                                          {QStringLiteral("stall_after_bytes"), 4096},
                                          {QStringLiteral("stall_ms"), 700},
                                          {QStringLiteral("count"), 1}}));
    qint64 elapsedMs = 0;
    const QByteArray stalled = rawContentGet(QStringLiteral("game/data.bin"), elapsedMs);
    QVERIFY(stalled.startsWith("HTTP/1.1 200"));
    // Only the first 4096 body bytes arrived, and the read lasted at least the 700 ms stall: the
    // server went quiet, then the connection ended without the rest.
    QCOMPARE(stalled.mid(stalled.indexOf("\r\n\r\n") + 4), _file.left(4096));
    QVERIFY2(elapsedMs >= 700, qPrintable(QString::number(elapsedMs)));
    QCOMPARE(fetchContent(QStringLiteral("game/data.bin")).body, _file); // the count is used up
}

void StandinTest::bandwidthCap()
{
    // 64 KiB at 128 KiB/s cannot arrive in less than half a second.
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/content/")},
                                          {QStringLiteral("bandwidth_bps"), 128 * 1024}}));
    const Answer capped = fetchContent(QStringLiteral("game/data.bin"), "bytes=0-65535");
    QCOMPARE(capped.status, 206);
    QCOMPARE(capped.body, _file.left(65536));
    // 450 rather than 500 leaves 50 ms for timer granularity.
    QVERIFY2(capped.elapsedMs >= 450, qPrintable(QString::number(capped.elapsedMs)));
}

void StandinTest::ignoreRange()
{
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/content/")},
                                          {QStringLiteral("ignore_range"), true}}));
    // With ignore_range a ranged request gets 200 and the whole file, as from a server without
    // range support.
    const Answer whole = fetchContent(QStringLiteral("game/data.bin"), "bytes=100-199");
    QCOMPARE(whole.status, 200);
    QVERIFY(!whole.headers.contains("content-range"));
    QCOMPARE(whole.body, _file);
}

void StandinTest::corruptBody()
{
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/content/")},
                                          {QStringLiteral("corrupt"), true}}));
    const Answer corrupted = fetchContent(QStringLiteral("game/data.bin"));
    QCOMPARE(corrupted.status, 200);
    // Same length, different bytes: only a comparison or a checksum catches it.
    QCOMPARE(corrupted.body.size(), _file.size());
    QVERIFY(corrupted.body != _file);
    const Answer news = fetch(_standin.webUrl(QStringLiteral("/projects/7/news?locale=en")));
    QCOMPARE(news.status, 200); // other routes are untouched
    QVERIFY(news.json().contains(QStringLiteral("news")));
}

void StandinTest::controlEndpoint()
{
    // A 5 ms delay on /images/, too small to disturb anything.
    const QJsonObject fault{{QStringLiteral("route"), QStringLiteral("/images/")}, {QStringLiteral("latency_ms"), 5}};
    QVERIFY(_standin.addFault(fault));
    const Answer listed = fetch(_standin.webUrl(QStringLiteral("/_control/faults")));
    QCOMPARE(listed.status, 200);
    const QJsonArray faults = listed.json().value(QStringLiteral("faults")).toArray();
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults.first().toObject().value(QStringLiteral("route")).toString(), QStringLiteral("/images/"));
    // A fault given without a count is listed with count -1 and applies until cleared.
    QCOMPARE(faults.first().toObject().value(QStringLiteral("count")).toInt(), -1);

    // A fault without a route is refused with 400.
    const Answer refused = fetch(_standin.webUrl(QStringLiteral("/_control/faults")), "POST", R"({"status":500})");
    QCOMPARE(refused.status, 400);
    QVERIFY(refused.json().value(QStringLiteral("error")).isObject());

    // A fault on every path leaves the control endpoint reachable.
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/")}, {QStringLiteral("status"), 500}}));
    // clearFaults goes through /_control/, which the catch-all 500 must not reach.
    QVERIFY(_standin.clearFaults());
    QCOMPARE(fetch(_standin.webUrl(QStringLiteral("/_control/faults"))).json().value(QStringLiteral("faults")).toArray().size(),
             0);
    // After clearing, normal routes answer 200 again.
    QCOMPARE(fetch(_standin.webUrl(QStringLiteral("/projects/7/banner_news?locale=en"))).status, 200);
}

void StandinTest::faultFromCommandLine()
{
    StandinProcess second;
    // --fault takes the same JSON object the control endpoint accepts; this one makes only the
    // steam service answer 502.
    QVERIFY2(second.start(QJsonObject(), {QStringLiteral("--fault"),
                                          QStringLiteral(R"({"route":"/","service":"steam","status":502})")}),
             qPrintable(second.errorString()));
    QCOMPARE(fetch(second.steamUrl(QStringLiteral("/?ticket=1"))).status, 502);
    // The web service of the same process is unaffected.
    QCOMPARE(fetch(second.webUrl(QStringLiteral("/projects/7/banner_news?locale=en"))).status, 200);
    QFile constants(second.apiConstantsPath());
    QVERIFY(constants.open(QIODevice::ReadOnly));
    const QJsonObject api = QJsonDocument::fromJson(constants.readAll()).object();
    QCOMPARE(api.value(QStringLiteral("project_id")).toString(), kProject);
    // The %1 and %2 placeholders stay in the written address for the launcher to fill; only the
    // port belongs to this process.
    QCOMPARE(api.value(QStringLiteral("list_news_url")).toString(),
             QStringLiteral("http://127.0.0.1:") + QString::number(second.webPort())
                 + QStringLiteral("/projects/%1/news?limit=50&locale=%2"));
    QCOMPARE(second.stop(), 0);

    StandinProcess broken;
    // A --fault without a route makes start fail, just as the control endpoint answers such a
    // fault with 400 in controlEndpoint.
    QVERIFY(!broken.start(QJsonObject(), {QStringLiteral("--fault"), QStringLiteral(R"({"status":500})")}));
}

void StandinTest::stopCutsDelaysShort()
{
    StandinProcess standin;
    QVERIFY2(standin.start(QJsonObject(), {QStringLiteral("--fault"),
                                           QStringLiteral(R"({"route":"/projects/","latency_ms":600000,"count":1})")}),
             qPrintable(standin.errorString()));
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(standin.webPort()));
    QVERIFY(socket.waitForConnected(5000));
    // A raw request, so the test controls when it is sent and nothing retries it.
    socket.write("GET /projects/7/news HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QVERIFY(socket.waitForBytesWritten(5000));
    // Once the request has taken the one-use fault, it waits out its ten minutes.
    const auto faultTaken = [&] {
        const QJsonValue faults = fetch(standin.webUrl(QStringLiteral("/_control/faults"))).json().value(QStringLiteral("faults"));
        // An empty faults array means the request has taken the fault; a failed fetch yields no
        // array and counts as not yet.
        return faults.isArray() && faults.toArray().isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(faultTaken(), 5000);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(standin.stop(), 0);
    // stop must end the process within 8 s while the request is still held back.
    QVERIFY2(timer.elapsed() < 8000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(StandinTest)
#include "Standin_test.moc"
