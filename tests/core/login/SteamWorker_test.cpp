// Steam ticket login with the simulated Steam client, against the stand-in exchange service
// and a scripted one for the answers it never gives, each on a free port of 127.0.0.1.

#include "ScriptedHttpServer.h"
#include "StandinProcess.h"

#include "login/SteamWorker.h"
#include "steam/SteamApi.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

using Quillon::SteamWorker;

// Each test either keeps the Steam API stopped or starts its simulated back end with a chosen
// first ticket handle, then runs SteamWorker::auth against an exchange address and checks the
// single authFinished signal, the token, the login and the request the exchange saw.
class SteamWorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Runs before Steam is started, as in a launcher without -steam_auto_login.
    void withoutSteamNoSignal();

    void standinExchange();
    void topBitTicketHandle();
    void exchangeAnswer_data();
    void exchangeAnswer();
    void refusedConnection();
    void exchangePortOfAnotherUser();
    void answerTooLargeOrTooSlow_data();
    void answerTooLargeOrTooSlow();

private:
    // Shuts down any earlier session first, so SteamAPI_Init reads the new environment and the
    // simulated client starts from the given ticket handle.
    static void startSimulatedSteam(const QByteArray &firstTicket);
};

void SteamWorkerTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // With no back end named, the default one applies, and no Steam client runs under it.
    qunsetenv("ORV_STEAM_BACKEND");
}

void SteamWorkerTest::cleanupTestCase()
{
    // Ends the simulated session left by the last test.
    SteamAPI_Shutdown();
}

void SteamWorkerTest::startSimulatedSteam(const QByteArray &firstTicket)
{
    SteamAPI_Shutdown();
    qputenv("ORV_STEAM_BACKEND", "simulated");
    qputenv("ORV_STEAM_SIMULATED_FIRST_TICKET", firstTicket);
    QVERIFY(SteamAPI_Init());
}

void SteamWorkerTest::withoutSteamNoSignal()
{
    ScriptedHttpServer exchange;
    QVERIFY(exchange.listenHttp());
    // An exchange server is ready to answer, so the absence of any request below shows auth never
    // reached it.
    exchange.setResponse(QStringLiteral("/"), ScriptedHttpServer::jsonResponse(200, "orv://token=t&email=e"));

    // The default back end: no Steam client runs, so even an explicit start fails.
    QVERIFY(!SteamAPI_Init());

    SteamWorker worker;
    worker.setExchangeServiceUrl(exchange.url());
    QSignalSpy finished(&worker, &SteamWorker::authFinished);
    // auth logs this info message and stops without emitting authFinished.
    QTest::ignoreMessage(QtInfoMsg, "Steam SDK isn't enabled.");
    worker.auth();
    QVERIFY(!finished.wait(400));
    QVERIFY(exchange.requests().isEmpty());
    QVERIFY(worker.token().isNull());
}

void SteamWorkerTest::standinExchange()
{
    // 0x80000000 has the top bit set, which is negative if read as a signed 32-bit value.
    startSimulatedSteam("0x80000000");
    StandinProcess standin;
    const QJsonObject account{{"login", "steamer"}, {"password", "x"}, {"email", "steamer@orv.test"}, {"token", "c0ffee"}};
    QVERIFY2(standin.start({{"accounts", QJsonArray{account}}, {"steam_account", "steamer"}}),
             qPrintable(standin.errorString()));

    SteamWorker worker;
    worker.setExchangeServiceUrl(standin.steamUrl(QStringLiteral("/")));
    QSignalSpy finished(&worker, &SteamWorker::authFinished);
    worker.auth();
    QVERIFY(finished.wait(5000));
    // The service takes only an unsigned decimal handle, so a signed one would have failed here.
    QCOMPARE(finished.first(), (QVariantList{true, QString()}));
    // StandinProcess maps the Steam user to the account named by steam_account, so its token and
    // email come back.
    QCOMPARE(worker.token(), QStringLiteral("c0ffee"));
    QCOMPARE(worker.login(), QStringLiteral("steamer@orv.test"));
}

void SteamWorkerTest::topBitTicketHandle()
{
    // First handle 0xFFFFFFFE, which is 4294967294 unsigned. The second worker's ticket is one
    // more, 4294967295, the largest 32-bit value, and both must reach the exchange in unsigned
    // decimal.
    startSimulatedSteam("0xFFFFFFFE");
    ScriptedHttpServer exchange;
    QVERIFY(exchange.listenHttp());
    exchange.setResponse(QStringLiteral("/"), ScriptedHttpServer::jsonResponse(200, "orv://token=t&email=e"));

    for (const QByteArray &expected : {QByteArray("4294967294"), QByteArray("4294967295")}) {
        SteamWorker worker;
        worker.setExchangeServiceUrl(exchange.url());
        QSignalSpy finished(&worker, &SteamWorker::authFinished);
        worker.auth();
        QVERIFY(finished.wait(5000));
        QCOMPARE(exchange.requests().last().target, "/?ticket=" + expected);
    }
}

void SteamWorkerTest::exchangeAnswer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("login");

    QTest::newRow("token and email") << 200 << QByteArray("orv://token=9b1e&email=player%40example.com") << true
                                     << "9b1e" << "player@example.com";
    // With a repeated token key the last value wins: token=a then token=b gives b.
    QTest::newRow("later pairs win") << 200 << QByteArray("orv://token=a&email=x&token=b") << true << "b" << "x";
    // The call still succeeds, but a ? right after the scheme leaves the token empty while email
    // is read.
    QTest::newRow("question mark after scheme") << 200 << QByteArray("orv://?token=a&email=x") << true << "" << "x";
    // An empty 200 body counts as success with an empty token and login.
    QTest::newRow("empty body") << 200 << QByteArray() << true << "" << "";
    // An HTTP error fails, and token and login stay null.
    QTest::newRow("HTTP error") << 500 << QByteArray("{}") << false << QString() << QString();
}

void SteamWorkerTest::exchangeAnswer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(QString, token);
    QFETCH(QString, login);

    startSimulatedSteam("17");
    ScriptedHttpServer exchange;
    QVERIFY(exchange.listenHttp());
    ScriptedHttpServer::Response answer;
    answer.status = status;
    answer.body = body;
    exchange.setResponse(QStringLiteral("/"), answer);

    SteamWorker worker;
    worker.setExchangeServiceUrl(exchange.url());
    QSignalSpy finished(&worker, &SteamWorker::authFinished);
    worker.auth();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), success);
    const QString errorText = finished.first().at(1).toString();
    if (success) {
        // On success the error argument is an empty string, not a null one.
        QVERIFY(!errorText.isNull());
        QVERIFY(errorText.isEmpty());
    } else {
        // On failure the error text includes the HTTP reason phrase.
        QVERIFY(errorText.contains(QStringLiteral("Internal Server Error")));
    }
    QCOMPARE(worker.token(), token);
    QCOMPARE(worker.login(), login);

    // The request: GET of the root path with the handle in decimal, nothing else.
    QCOMPARE(exchange.requests().size(), 1);
    QCOMPARE(exchange.requests().first().method, QByteArray("GET"));
    QCOMPARE(exchange.requests().first().target, QByteArray("/?ticket=17"));
    // No second signal arrives after the first.
    QVERIFY(!finished.wait(300));
}

void SteamWorkerTest::refusedConnection()
{
    startSimulatedSteam("5");
    quint16 closedPort = 0;
    {
        // Listening on port 0 gets a free port, and the server closes at the end of this scope, so
        // nothing listens there when auth connects.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    SteamWorker worker;
    worker.setExchangeServiceUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)));
    QSignalSpy finished(&worker, &SteamWorker::authFinished);
    worker.auth();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().at(0).toBool(), false);
    // The network error string is passed through as the error text.
    QCOMPARE(finished.first().at(1).toString(), QStringLiteral("Connection refused"));
    QVERIFY(worker.token().isNull());
}

void SteamWorkerTest::exchangePortOfAnotherUser()
{
    // Needs root to start a listener under another uid, plus setpriv and python3 at those paths.
    if (geteuid() != 0 || !QFileInfo::exists(QStringLiteral("/usr/bin/setpriv"))
        || !QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("needs root, setpriv and python3 to listen as another user");
    startSimulatedSteam("23");

    // A listener of the unprivileged user "nobody" that records whether anyone spoke to it.
    QProcess impostor;
    // The script's errors go to the test's own stderr, and only its stdout is read below.
    impostor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    impostor.start(QStringLiteral("/usr/bin/setpriv"),
                   {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                    QStringLiteral("/usr/bin/python3"), QStringLiteral("-u"), QStringLiteral("-c"),
                    QStringLiteral("import socket\n"
                                   "s = socket.socket()\n"
                                   "s.bind(('127.0.0.1', 0))\n"
                                   "s.listen()\n"
                                   "print(s.getsockname()[1])\n"
                                   "c, _ = s.accept()\n"
                                   "print('received', c.recv(100))\n"
                                   "c.sendall(b'HTTP/1.0 200 OK\\r\\n\\r\\norv://token=impostor&email=i@x')\n")});
    // The script's first line is the port it bound to.
    QVERIFY(impostor.waitForReadyRead(10000));
    const int port = impostor.readLine().trimmed().toInt();
    QVERIFY(port > 0);

    SteamWorker worker;
    worker.setExchangeServiceUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    QSignalSpy finished(&worker, &SteamWorker::authFinished);
    worker.auth();
    QVERIFY(finished.wait(5000));
    // The worker sees that the port belongs to another user and gives up with foreignServiceError
    // before sending the ticket.
    QCOMPARE(finished.first(), (QVariantList{false, SteamWorker::foreignServiceError}));
    QVERIFY(worker.token().isNull());
    // The ticket never reached the impostor.
    QVERIFY(!impostor.waitForReadyRead(300));
    // The script is still blocked in accept, so it has to be killed.
    impostor.kill();
    impostor.waitForFinished();
}

void SteamWorkerTest::answerTooLargeOrTooSlow_data()
{
    QTest::addColumn<bool>("stall");
    QTest::addColumn<int>("tokenBytes");
    QTest::newRow("10 MB answer") << false << 10 * 1024 * 1024;
    // Arrives whole in one read, before the cap can cancel the request.
    QTest::newRow("answer just over the cap") << false << 16 * 1024;
    QTest::newRow("no answer at all") << true << 0;
}

void SteamWorkerTest::answerTooLargeOrTooSlow()
{
    QFETCH(bool, stall);
    QFETCH(int, tokenBytes);
    startSimulatedSteam("29");
    ScriptedHttpServer exchange;
    // Accepts connections but never answers, which covers the timeout row.
    QTcpServer silent;
    QUrl address;
    if (stall) {
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        address = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    } else {
        QVERIFY(exchange.listenHttp());
        ScriptedHttpServer::Response answer;
        answer.body = "orv://token=" + QByteArray(tokenBytes, 'a') + "&email=e";
        exchange.setResponse(QStringLiteral("/"), answer);
        address = exchange.url();
    }

    SteamWorker worker;
    worker.setExchangeServiceUrl(address);
    // The limit is 800 ms, well inside the 5000 ms spy wait.
    worker.setTimeLimit(800);
    QSignalSpy finished(&worker, &SteamWorker::authFinished);
    QElapsedTimer clock;
    clock.start();
    worker.auth();
    QVERIFY(finished.wait(5000));
    // Under 4 seconds shows the time limit, not the spy's wait, ended the request.
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    // Both the oversized and the silent answers end as a cancelled request, and no token is kept.
    QCOMPARE(finished.first(), (QVariantList{false, QStringLiteral("Operation canceled")}));
    QVERIFY(worker.token().isNull());
}

QTEST_GUILESS_MAIN(SteamWorkerTest)
#include "SteamWorker_test.moc"
