// Login with login and password against real HTTPS servers on 127.0.0.1: the stand-in login
// service with the build's certificate, a scripted server for answers the service never gives,
// and an untrusted certificate that must make the login fail.

#include "EndpointsFile.h"
#include "ScriptedHttpServer.h"
#include "StandinProcess.h"

#include "login/LoginAnswer.h"
#include "login/LoginHelper.h"
#include "services/OrvCore.h"
#include "services/UrlsManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTest>

using Quillon::LoginHelper;

namespace {

// Must match the path in the login_url that useLoginService writes, so the scripted server answers
// the credentials POST here.
const QByteArray loginPath = "/api/proxy/login";
// The path the scripted one-time address points to. Its last part also serves as a marker that
// must never appear in the log.
const QByteArray oneTimePath = "/api/proxy/session/5f3a";

// One loginWithLoginPassFinished signal: its success flag and its error text.
struct Emission {
    bool success;
    QString error;
};

// Every log line of the process, to check that no secret reaches one.
QStringList capturedLog;
// The handler found at install time; every message is forwarded to it so test output stays as
// before.
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog.append(message);
    previousHandler(type, context, message);
}

}

class LoginHelperPasswordTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void standinLogin_data();
    void standinLogin();
    void standinWithUntrustedCertificate();
    void standinNotRunning();

    void locationRule_data();
    void locationRule();
    void tokenFromLocationHeader_data();
    void tokenFromLocationHeader();
    void serviceErrorAnswer_data();
    void serviceErrorAnswer();
    void loginUrlAndErrorInOneAnswer();
    void unreadableAnswerEndsInFailure_data();
    void unreadableAnswerEndsInFailure();
    void loginAddressMustBeTheServices_data();
    void loginAddressMustBeTheServices();
    void stalledServiceEndsInFailure();
    void untrustedCertificateSendsNothing();
    void leafSignedWithBuiltinKeyIsRefused();
    void requestBodyBytes_data();
    void requestBodyBytes();

private:
    void useLoginService(const QUrl &serviceRoot);
    // Runs one attempt and returns every emission it made, in order.
    QList<Emission> attempt(LoginHelper &helper, int expectedEmissions, const QString &login = QStringLiteral("player"),
                            const QString &password = QStringLiteral("secret"), bool remember = true);
    void answerLoginWithOneTimeAddress(ScriptedHttpServer &server, const QByteArray &location, int status = 302);
    // A self-signed certificate for 127.0.0.1 that nothing trusts; false when openssl fails.
    bool makeUntrustedCertificate(QString &certificate, QString &key);

    // Shared by all tests. It holds the endpoints file and the generated certificates, which
    // makeUntrustedCertificate reuses.
    QTemporaryDir _work;
};

void LoginHelperPasswordTest::initTestCase()
{
    // Keeps QStandardPaths locations in their test folders, away from the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(_work.isValid());
    QVERIFY2(QFile::exists(qEnvironmentVariable("ORV_STANDIN_CERT")), "the build's login certificate is needed");
    // As start-up does: trust the build's login service certificate.
    OrvCore::setCaCertificates();
    // Installed after setup, so capturedLog holds everything the tests themselves log.
    previousHandler = qInstallMessageHandler(captureMessage);
}

void LoginHelperPasswordTest::init()
{
    useLoginService(QUrl(QStringLiteral("https://127.0.0.1:1")));
}

void LoginHelperPasswordTest::useLoginService(const QUrl &serviceRoot)
{
    const QString loginUrl = serviceRoot.toString() + QStringLiteral("/api/proxy/login?projectId=%1&redirect_url=orv%3a%2f%2f");
    QVERIFY(useEndpointsFile(_work.filePath(QStringLiteral("api_constants.json")), {{"login_url", loginUrl}}));
}

QList<Emission> LoginHelperPasswordTest::attempt(LoginHelper &helper, int expectedEmissions, const QString &login,
                                                 const QString &password, bool remember)
{
    // The spy exists before the start call, so an emission made during startLoginWithLoginPass is
    // counted too.
    QSignalSpy finished(&helper, &LoginHelper::loginWithLoginPassFinished);
    helper.startLoginWithLoginPass(login, password, remember);
    // Each wait lasts up to 10 seconds. The loop ends once enough emissions have arrived or a wait
    // times out with none.
    while (finished.count() < expectedEmissions && finished.wait(10000)) {
    }
    // Nothing more may follow.
    finished.wait(200);
    QList<Emission> emissions;
    for (const QList<QVariant> &arguments : finished)
        emissions.append({arguments.at(0).toBool(), arguments.at(1).toString()});
    return emissions;
}

void LoginHelperPasswordTest::standinLogin_data()
{
    QTest::addColumn<QString>("accountToken");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("lastError");
    QTest::addColumn<QString>("token");

    QTest::newRow("success") << "5f0c1d7e9a2b" << "demo-pass" << true << QString() << "5f0c1d7e9a2b";
    // The service puts the token last in its redirect; a token that carries "&" or a second
    // "token=" shows what the launcher takes from the Location header.
    QTest::newRow("token= followed by more parameters") << "5f0c&email=demo%40orv.test" << "demo-pass" << true
                                                        << QString() << "5f0c&email=demo%40orv.test";
    // The value runs from the first token= to the next token=, so first&next=token=second gives
    // first&next=.
    QTest::newRow("token= twice") << "first&next=token=second" << "demo-pass" << true << QString() << "first&next=";
    QTest::newRow("wrong password") << "5f0c1d7e9a2b" << "not-the-password" << false << "Invalid login or password."
                                    << QString();
}

void LoginHelperPasswordTest::standinLogin()
{
    QFETCH(QString, accountToken);
    QFETCH(QString, password);
    QFETCH(bool, success);
    QFETCH(QString, lastError);
    QFETCH(QString, token);

    StandinProcess standin;
    QJsonObject account{{"login", "demo@orv.test"}, {"password", "demo-pass"}, {"email", "demo@orv.test"},
                        {"token", accountToken}};
    QVERIFY2(standin.start({{"accounts", QJsonArray{account}}}), qPrintable(standin.errorString()));
    QVERIFY(Quillon::UrlsManager::instance().init(standin.apiConstantsPath()));

    LoginHelper helper;
    // A refused password is answered with an HTTP error and the service's description.
    const QList<Emission> emissions = attempt(helper, success ? 1 : 2, QStringLiteral("demo@orv.test"), password, false);
    QVERIFY(!emissions.isEmpty());
    QCOMPARE(emissions.last().success, success);
    if (success) {
        QCOMPARE(emissions.size(), 1);
        // On success the error argument is a null string, not merely an empty one.
        QVERIFY(emissions.last().error.isNull());
    } else {
        QCOMPARE(emissions.last().error, lastError);
    }
    // A refused password leaves the token null, which is the column's default.
    QCOMPARE(helper.token(), token);
}

void LoginHelperPasswordTest::standinWithUntrustedCertificate()
{
    QString certificate;
    QString key;
    // Fails the test if openssl is missing or fails.
    QVERIFY(makeUntrustedCertificate(certificate, key));
    StandinProcess standin;
    QVERIFY2(standin.start({{"cert", certificate}, {"key", key}}), qPrintable(standin.errorString()));
    QVERIFY(Quillon::UrlsManager::instance().init(standin.apiConstantsPath()));

    LoginHelper helper;
    const QList<Emission> emissions = attempt(helper, 1, QStringLiteral("demo@orv.test"), QStringLiteral("demo-pass"));
    QCOMPARE(emissions.size(), 1);
    QVERIFY(!emissions.first().success);
    // The error starts with Qt's handshake text, and the helper sorts it as a certificate failure.
    QVERIFY2(emissions.first().error.startsWith(QLatin1String("SSL handshake failed")), qPrintable(emissions.first().error));
    QCOMPARE(helper.failureKind(), QStringLiteral("certificate"));
    QVERIFY(helper.token().isNull());
}

void LoginHelperPasswordTest::standinNotRunning()
{
    StandinProcess standin;
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QVERIFY(Quillon::UrlsManager::instance().init(standin.apiConstantsPath()));
    QCOMPARE(standin.stop(), 0);

    LoginHelper helper;
    const QList<Emission> emissions = attempt(helper, 1);
    QCOMPARE(emissions.size(), 1);
    QVERIFY(!emissions.first().success);
    QCOMPARE(emissions.first().error, QStringLiteral("Connection refused"));
    QCOMPARE(helper.failureKind(), QStringLiteral("network"));
}

bool LoginHelperPasswordTest::makeUntrustedCertificate(QString &certificate, QString &key)
{
    certificate = _work.filePath(QStringLiteral("untrusted-cert.pem"));
    key = _work.filePath(QStringLiteral("untrusted-key.pem"));
    // Generated once per run and reused by later tests, since _work lives as long as the test
    // object.
    if (QFile::exists(certificate) && QFile::exists(key))
        return true;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), certificate});
    // True only if openssl exits normally with code 0 within 30 seconds.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

void LoginHelperPasswordTest::answerLoginWithOneTimeAddress(ScriptedHttpServer &server, const QByteArray &location,
                                                            int status)
{
    // Built from the server's own address so it passes the launcher's host check, as
    // loginAddressMustBeTheServices tests.
    const QByteArray oneTimeAddress = server.url(QString::fromLatin1(oneTimePath)).toEncoded();
    // Step one: the credentials POST is answered with JSON naming the one-time address.
    server.setResponse(QString::fromLatin1(loginPath),
                       ScriptedHttpServer::jsonResponse(200, "{\"login_url\": \"" + oneTimeAddress + "\"}"));
    ScriptedHttpServer::Response redirect;
    redirect.status = status;
    // An empty location sends no Location header at all, for the rows that test its absence.
    if (!location.isEmpty())
        redirect.headers.append(qMakePair(QByteArray("Location"), location));
    // Step two: the one-time address answers with the redirect whose Location carries the token.
    server.setResponse(QString::fromLatin1(oneTimePath), redirect);
}

void LoginHelperPasswordTest::locationRule_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("token");  // null: no token, the login fails

    QTest::newRow("orv address") << 302 << QByteArray("orv://?token=4f2c9a") << "4f2c9a";
    QTest::newRow("social form without ?") << 302 << QByteArray("orv://token=4f2c9a") << "4f2c9a";
    // The scheme is matched regardless of case, but it must be exactly orv.
    QTest::newRow("scheme in capitals") << 302 << QByteArray("ORV://?token=4f2c9a") << "4f2c9a";
    QTest::newRow("appended parameters kept") << 302 << QByteArray("orv://?token=4f2c&email=a%40b.c&x=1")
                                              << "4f2c&email=a%40b.c&x=1";
    QTest::newRow("token= twice") << 302 << QByteArray("orv://?token=first&next=token=second") << "first&next=";
    QTest::newRow("after another pair") << 302 << QByteArray("orv://?lang=en&token=9") << "9";
    // 301, 302, 303, 307 and 308 all count as redirects; 304, 200 and 500 do not, even with an orv
    // Location.
    for (int status : {301, 303, 307, 308})
        QTest::addRow("status %d", status) << status << QByteArray("orv://?token=r") << "r";
    QTest::newRow("empty token") << 302 << QByteArray("orv://?token=") << QString();
    // The value ends at the next token=, so here it is empty, and an empty value counts as no
    // token.
    QTest::newRow("empty token before more") << 302 << QByteArray("orv://?token=token=x") << QString();
    QTest::newRow("web address") << 302 << QByteArray("https://evil.example/steal?token=X") << QString();
    QTest::newRow("orv inside another address") << 302 << QByteArray("https://evil.example/orv://?token=X") << QString();
    QTest::newRow("other scheme") << 302 << QByteArray("orvx://?token=X") << QString();
    QTest::newRow("not a key of its own") << 302 << QByteArray("orv://?notatoken=X") << QString();
    QTest::newRow("no token") << 302 << QByteArray("orv://?session=4f2c") << QString();
    QTest::newRow("no Location") << 302 << QByteArray() << QString();
    QTest::newRow("200 with Location") << 200 << QByteArray("orv://?token=X") << QString();
    QTest::newRow("500 with Location") << 500 << QByteArray("orv://?token=X") << QString();
    QTest::newRow("304 with Location") << 304 << QByteArray("orv://?token=X") << QString();
    // The expected value goes through the same QString::fromUtf8 conversion as the taken one.
    QTest::newRow("invalid UTF-8 kept as is") << 302 << QByteArray("orv://?token=a\xff") << QString::fromUtf8("a\xff");
}

void LoginHelperPasswordTest::locationRule()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QString, token);
    const QString taken = Quillon::LoginAnswer::tokenFromRedirect(status, location);
    QCOMPARE(taken, token);
    // QCOMPARE treats a null and an empty QString as equal, so nullness is checked separately.
    QCOMPARE(taken.isNull(), token.isNull());
}

void LoginHelperPasswordTest::tokenFromLocationHeader_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("token");

    // previous in a failing row means the token from the first login is still in place.
    QTest::newRow("token last") << 302 << QByteArray("orv://?token=4f2c9a") << true << "4f2c9a";
    QTest::newRow("more parameters follow") << 302 << QByteArray("orv://?token=4f2c&email=a%40b.c&x=1") << true
                                            << "4f2c&email=a%40b.c&x=1";
    QTest::newRow("token= twice") << 302 << QByteArray("orv://?token=first&next=token=second") << true << "first&next=";
    QTest::newRow("ends in token=") << 302 << QByteArray("orv://?token=") << false << "previous";
    QTest::newRow("no token") << 302 << QByteArray("orv://?session=4f2c") << false << "previous";
    QTest::newRow("no Location header") << 302 << QByteArray() << false << "previous";
    QTest::newRow("web address") << 302 << QByteArray("https://evil.example/steal?token=X") << false << "previous";
    QTest::newRow("200 with Location") << 200 << QByteArray("orv://?token=X") << false << "previous";
}
void LoginHelperPasswordTest::tokenFromLocationHeader()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(bool, success);
    QFETCH(QString, token);

    ScriptedHttpServer server;
    // Listens over HTTPS the way the login service does, so the handshake succeeds.
    QVERIFY(server.listenHttpsAsLoginService());
    useLoginService(server.url(QString()));
    LoginHelper helper;

    // A first login leaves a token behind that a failed one must not touch.
    answerLoginWithOneTimeAddress(server, "orv://?token=previous");
    QCOMPARE(attempt(helper, 1).size(), 1);
    QCOMPARE(helper.token(), QStringLiteral("previous"));

    answerLoginWithOneTimeAddress(server, location, status);
    const QList<Emission> emissions = attempt(helper, 1);
    QCOMPARE(emissions.size(), 1);
    QCOMPARE(emissions.first().success, success);
    // A failure always carries the text Server error., whatever was wrong with the redirect.
    if (success)
        QVERIFY(emissions.first().error.isNull());
    else
        QCOMPARE(emissions.first().error, QStringLiteral("Server error."));
    QCOMPARE(helper.token(), token);
    QVERIFY(helper.login().isNull());

    // Neither the password, nor the token, nor the one-time address reached the log.
    for (const QString &line : qAsConst(capturedLog)) {
        QVERIFY2(!line.contains(QStringLiteral("secret")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("previous")), qPrintable(line));
        // An empty expected token is skipped, since every line contains the empty string.
        QVERIFY2(token.isEmpty() || !line.contains(token), qPrintable(line));
        // 5f3a is the last part of the one-time address.
        QVERIFY2(!line.contains(QStringLiteral("5f3a")), qPrintable(line));
    }

    // The one-time address was fetched without following the redirect, with no extra headers.
    const ScriptedHttpServer::Request fetch = server.requests().last();
    QCOMPARE(fetch.method, QByteArray("GET"));
    QCOMPARE(fetch.path(), QString::fromLatin1(oneTimePath));
    QVERIFY(fetch.header("Content-Type").isEmpty());
}

void LoginHelperPasswordTest::serviceErrorAnswer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("emissionCount");
    QTest::addColumn<QString>("kind");

    // With an HTTP error status the network error comes first; the description is the last word.
    QTest::newRow("401 with description") << 401 << 2 << "credentials";
    QTest::newRow("403 with description") << 403 << 2 << "credentials";
    // 503 is sorted as a server failure, while 401 and 403 are credential failures.
    QTest::newRow("503 with description") << 503 << 2 << "server";
    // A refusal the launcher has no sentence for: the service's words are all there is.
    QTest::newRow("400 with description") << 400 << 2 << "unknown";
    // A 200 carries no HTTP error, so the description arrives in the only emission.
    QTest::newRow("200 with description") << 200 << 1 << "unknown";
}

void LoginHelperPasswordTest::serviceErrorAnswer()
{
    QFETCH(int, status);
    QFETCH(int, emissionCount);
    QFETCH(QString, kind);

    ScriptedHttpServer server;
    QVERIFY(server.listenHttpsAsLoginService());
    useLoginService(server.url(QString()));
    server.setResponse(QString::fromLatin1(loginPath),
                       ScriptedHttpServer::jsonResponse(status, R"({"error": {"description": "Invalid login or password."}})"));

    LoginHelper helper;
    const QList<Emission> emissions = attempt(helper, emissionCount);
    QCOMPARE(emissions.size(), emissionCount);
    for (const Emission &emission : emissions)
        QVERIFY(!emission.success);
    QCOMPARE(emissions.last().error, QStringLiteral("Invalid login or password."));
    QCOMPARE(helper.failureKind(), kind);
    // Only the credentials POST is made, because an error answer names no one-time address to
    // fetch.
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(helper.token().isNull());
}

void LoginHelperPasswordTest::loginUrlAndErrorInOneAnswer()
{
    ScriptedHttpServer server;
    QVERIFY(server.listenHttpsAsLoginService());
    useLoginService(server.url(QString()));
    answerLoginWithOneTimeAddress(server, "orv://?token=7c1d");
    const QByteArray oneTimeAddress = server.url(QString::fromLatin1(oneTimePath)).toEncoded();
    // Replaces the first answer with one that names both the one-time address and an error.
    server.setResponse(QString::fromLatin1(loginPath),
                       ScriptedHttpServer::jsonResponse(200, "{\"login_url\": \"" + oneTimeAddress
                                                                 + "\", \"error\": {\"description\": \"Try later.\"}}"));

    LoginHelper helper;
    // The error is emitted first, and then the login still completes through the one-time address.
    const QList<Emission> emissions = attempt(helper, 2);
    QCOMPARE(emissions.size(), 2);
    QVERIFY(!emissions.at(0).success);
    QCOMPARE(emissions.at(0).error, QStringLiteral("Try later."));
    QVERIFY(emissions.at(1).success);
    QCOMPARE(helper.token(), QStringLiteral("7c1d"));
    QCOMPARE(server.requests().size(), 2);
}

void LoginHelperPasswordTest::unreadableAnswerEndsInFailure_data()
{
    // What the service answers to the credentials.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("lastError");

    const QString notUnderstood = QStringLiteral("Server error.");
    QTest::newRow("302 without Location") << 302 << QByteArray() << QByteArray() << notUnderstood;
    // A redirect in answer to the POST itself is not taken as a login; only the one-time address's
    // redirect counts.
    QTest::newRow("302 with Location") << 302 << QByteArray("orv://?token=x") << QByteArray() << notUnderstood;
    QTest::newRow("200 {}") << 200 << QByteArray() << QByteArray("{}") << notUnderstood;
    QTest::newRow("200 HTML") << 200 << QByteArray() << QByteArray("<html><body>Maintenance</body></html>") << notUnderstood;
    // Larger than any login answer: cut off, ending like a cancelled request.
    QTest::newRow("2 MB body") << 200 << QByteArray() << QByteArray(2 * 1024 * 1024, ' ') << "Operation canceled";
}

void LoginHelperPasswordTest::unreadableAnswerEndsInFailure()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, body);
    QFETCH(QString, lastError);

    ScriptedHttpServer server;
    QVERIFY(server.listenHttpsAsLoginService());
    useLoginService(server.url(QString()));
    ScriptedHttpServer::Response response;
    response.status = status;
    response.body = body;
    if (!location.isEmpty())
        response.headers.append(qMakePair(QByteArray("Location"), location));
    server.setResponse(QString::fromLatin1(loginPath), response);

    LoginHelper helper;
    const QList<Emission> emissions = attempt(helper, 1);
    QVERIFY2(!emissions.isEmpty(), "the attempt never ended");
    QVERIFY(!emissions.last().success);
    QCOMPARE(emissions.last().error, lastError);
    // Every row, the cut-off body included, is sorted as an unusable answer.
    QCOMPARE(helper.failureKind(), QStringLiteral("answer"));
    // Only one request is made, because no usable answer named a one-time address.
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(helper.token().isNull());
}

void LoginHelperPasswordTest::loginAddressMustBeTheServices_data()
{
    QTest::addColumn<QString>("address");     // %1: the server's port
    QTest::addColumn<QStringList>("extraHosts");
    QTest::addColumn<bool>("fetched");

    QTest::newRow("service's own host") << "https://127.0.0.1:%1/api/proxy/session/5f3a" << QStringList() << true;
    // Plain http is refused, even on the service's own host and port.
    QTest::newRow("plain http") << "http://127.0.0.1:%1/api/proxy/session/5f3a" << QStringList() << false;
    QTest::newRow("another host") << "https://localhost:%1/api/proxy/session/5f3a" << QStringList() << false;
    // A host other than the service's is fetched only when login_address_hosts in the endpoints
    // file names it.
    QTest::newRow("another host the file names") << "https://localhost:%1/api/proxy/session/5f3a"
                                                 << QStringList{QStringLiteral("localhost")} << true;
    // A user-info part before the host is refused as well.
    QTest::newRow("user info") << "https://x@127.0.0.1:%1/api/proxy/session/5f3a" << QStringList() << false;
}

void LoginHelperPasswordTest::loginAddressMustBeTheServices()
{
    QFETCH(QString, address);
    QFETCH(QStringList, extraHosts);
    QFETCH(bool, fetched);

    ScriptedHttpServer server;
    QVERIFY(server.listenHttpsAsLoginService());
    // Uses the same login path as useLoginService, without redirect_url, and adds the extra hosts
    // list.
    const QString loginUrl = server.url(QString()).toString() + QStringLiteral("/api/proxy/login?projectId=%1");
    QVERIFY(useEndpointsFile(_work.filePath(QStringLiteral("api_constants.json")),
                             {{"login_url", loginUrl}, {"login_address_hosts", QJsonArray::fromStringList(extraHosts)}}));
    answerLoginWithOneTimeAddress(server, "orv://?token=77");
    // Fills the server's port into the row's address.
    const QByteArray named = address.arg(server.serverPort()).toUtf8();
    server.setResponse(QString::fromLatin1(loginPath),
                       ScriptedHttpServer::jsonResponse(200, "{\"login_url\": \"" + named + "\"}"));

    LoginHelper helper;
    const QList<Emission> emissions = attempt(helper, 1);
    QCOMPARE(emissions.size(), 1);
    QCOMPARE(emissions.first().success, fetched);
    // A fetched address makes two requests: the POST and the GET.
    QCOMPARE(server.requests().size(), fetched ? 2 : 1);
    QCOMPARE(helper.token(), fetched ? QStringLiteral("77") : QString());
    if (!fetched)
        QCOMPARE(emissions.first().error, QStringLiteral("Server error."));
}

void LoginHelperPasswordTest::stalledServiceEndsInFailure()
{
    // Accepts connections and never says a word.
    QTcpServer silent;
    // Port 0 lets the system choose a free port. Connections are accepted but never answered, so
    // the handshake stalls.
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    useLoginService(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort())));

    LoginHelper helper;
    // With a limit of 800, the attempt must end well inside the 5000 ms checked below.
    helper.setTimeLimit(800);
    QElapsedTimer clock;
    clock.start();
    const QList<Emission> emissions = attempt(helper, 1);
    QCOMPARE(emissions.size(), 1);
    QVERIFY(!emissions.first().success);
    QCOMPARE(emissions.first().error, QStringLiteral("Operation canceled"));
    // The text matches the cut-off body case, but the kind tells a timeout apart from an unusable
    // answer.
    QCOMPARE(helper.failureKind(), QStringLiteral("timeout"));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void LoginHelperPasswordTest::untrustedCertificateSendsNothing()
{
    QString certificate;
    QString key;
    QVERIFY(makeUntrustedCertificate(certificate, key));

    ScriptedHttpServer server;
    // Uses the self-signed certificate from makeUntrustedCertificate, reused if already generated.
    QVERIFY(server.listenHttps(certificate, key));
    useLoginService(server.url(QString()));
    answerLoginWithOneTimeAddress(server, "orv://?token=should-never-arrive");

    LoginHelper helper;
    const QList<Emission> emissions = attempt(helper, 1);
    QCOMPARE(emissions.size(), 1);
    QVERIFY(!emissions.first().success);
    // Only a non-empty error is required; its wording is not fixed here.
    QVERIFY(!emissions.first().error.isEmpty());
    QVERIFY(helper.token().isNull());
    // The credentials never reached the server.
    QVERIFY(server.requests().isEmpty());
}

void LoginHelperPasswordTest::leafSignedWithBuiltinKeyIsRefused()
{
    // Whoever holds the built-in certificate's key makes a certificate for another host.
    const QString key = _work.filePath(QStringLiteral("other-key.pem"));
    const QString request = _work.filePath(QStringLiteral("other.csr"));
    const QString certificate = _work.filePath(QStringLiteral("other-cert.pem"));
    const QString extensions = _work.filePath(QStringLiteral("other.ext"));
    QFile extensionFile(extensions);
    QVERIFY(extensionFile.open(QIODevice::WriteOnly));
    extensionFile.write("basicConstraints=CA:FALSE\nsubjectAltName=DNS:login.other.example,IP:127.0.0.1\n");
    extensionFile.close();
    const auto openssl = [](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("openssl"), arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    QVERIFY(openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=login.other.example", "-keyout", key, "-out",
                     request}));
    QVERIFY(openssl({"x509", "-req", "-in", request, "-CA", qEnvironmentVariable("ORV_STANDIN_CERT"), "-CAkey",
                     qEnvironmentVariable("ORV_STANDIN_KEY"), "-CAcreateserial", "-days", "2", "-extfile", extensions,
                     "-out", certificate}));

    ScriptedHttpServer server;
    QVERIFY(server.listenHttps(certificate, key));
    useLoginService(server.url(QString()));
    answerLoginWithOneTimeAddress(server, "orv://?token=should-never-arrive");

    LoginHelper helper;
    const QList<Emission> emissions = attempt(helper, 1);
    QCOMPARE(emissions.size(), 1);
    QVERIFY(!emissions.first().success);
    // The handshake must fail even though the chain leads to the certificate that
    // setCaCertificates added.
    QVERIFY2(emissions.first().error.startsWith(QLatin1String("SSL handshake failed")), qPrintable(emissions.first().error));
    QCOMPARE(helper.failureKind(), QStringLiteral("certificate"));
    QVERIFY(server.requests().isEmpty());
}

void LoginHelperPasswordTest::requestBodyBytes_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QByteArray>("body");

    // Expected bytes: indented JSON with keys in alphabetical order, four-space indentation and a
    // final newline, with the quote in the password escaped.
    QTest::newRow("remember false") << "player" << "pa ss\"word" << false
                                    << QByteArray("{\n    \"password\": \"pa ss\\\"word\",\n    \"remember_me\": false,\n"
                                                  "    \"username\": \"player\"\n}\n");
    QTest::newRow("remember true, non-ASCII") << QString::fromUtf8("игрок") << "p" << true
                                              << QByteArray("{\n    \"password\": \"p\",\n    \"remember_me\": true,\n"
                                                            "    \"username\": \"\xd0\xb8\xd0\xb3\xd1\x80\xd0\xbe\xd0\xba\"\n}\n");
}

void LoginHelperPasswordTest::requestBodyBytes()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, remember);
    QFETCH(QByteArray, body);

    ScriptedHttpServer server;
    QVERIFY(server.listenHttpsAsLoginService());
    useLoginService(server.url(QString()));
    answerLoginWithOneTimeAddress(server, "orv://?token=1");

    LoginHelper helper;
    QCOMPARE(attempt(helper, 1, login, password, remember).size(), 1);
    // The first request recorded is the credentials POST.
    const ScriptedHttpServer::Request post = server.requests().first();
    QCOMPARE(post.method, QByteArray("POST"));
    QCOMPARE(post.path(), QString::fromLatin1(loginPath));
    // The %1 in login_url came back filled with 7.
    QCOMPARE(post.query().queryItemValue(QStringLiteral("projectId")), QStringLiteral("7"));
    QCOMPARE(post.query().queryItemValue(QStringLiteral("redirect_url"), QUrl::FullyDecoded), QStringLiteral("orv://"));
    QCOMPARE(post.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(post.body, body);
}

QTEST_GUILESS_MAIN(LoginHelperPasswordTest)
#include "LoginHelperPassword_test.moc"
