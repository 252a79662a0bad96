// Social providers and the token hand-off: the whole way from the stand-in login service's
// provider page through the registered orv: handler and a second launcher; the providers list
// from a scripted HTTPS server; the hand-off file written by a real second launcher process.

#include "EndpointsFile.h"
#include "IsolatedUserEnvironment.h"
#include "LauncherProcess.h"
#include "ScriptedHttpServer.h"
#include "StandinProcess.h"
#include "TestPaths.h"

#include "platform/UrlScheme.h"

#include "login/LoginHelper.h"
#include "services/BuiltinCertificate.h"
#include "services/OrvCore.h"
#include "services/UrlsManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>

using Quillon::LoginHelper;
using Quillon::PairsList;

// Each test slot either signs in from start to finish through the StandinProcess service, the
// browser page and the system opener, reads the providers list from a ScriptedHttpServer, or
// checks the hand-off file that startFileWatcher prepares and that a second launcher process
// writes an orv: address into. Qt runs the slots in declaration order, and they share one hand-off
// path under _user, so a test that plants a file there removes it before it ends.
class LoginHelperSocialTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void standinSignInThroughBrowserAddress();

    void providersInServiceOrder_data();
    void providersInServiceOrder();
    void cachedListAndForceLoad();
    void failedRequestReportsTwice_data();
    void failedRequestReportsTwice();

    void handOffFromSecondLauncher_data();
    void handOffFromSecondLauncher();
    void secondChangeNeedsRearming();
    void symbolicLinkIsNotFollowed();
    void fileOfAnotherUserIsRefused();
    void cancelledWaitIgnoresALateAddress();

private:
    // Writes api_constants.json in _work with social_network_list_url set to the given address, so
    // later loadSocialProviders calls ask that address.
    void useProvidersService(const QUrl &address);
    // Serves the providers answer at /list and points the endpoints at it.
    void serveProviders(ScriptedHttpServer &server, const QByteArray &answer);
    // Starts the launcher as the system does for an orv: address and waits for it to end.
    void runSecondLauncher(const QString &address);

    // Private user folders shared by this process and every launcher it starts, so both sides
    // resolve the same OrvCore::tokenFilePath().
    IsolatedUserEnvironment _user;
    // Holds the endpoints file and the symbolic link target. It lives as long as the test object.
    QTemporaryDir _work;
};

void LoginHelperSocialTest::initTestCase()
{
    // Test mode makes QStandardPaths return test locations, so the helper's files never touch the
    // real user folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(_user.isValid());
    QVERIFY(_work.isValid());
    // This process and the second launcher meet in the same private runtime folder.
    _user.applyToCurrentProcess();
    // Installs the CA set, and later HTTPS requests to the login service go through it.
    OrvCore::setCaCertificates();
}

void LoginHelperSocialTest::standinSignInThroughBrowserAddress()
{
    StandinProcess standin;
    const QJsonObject account{{"login", "demo@orv.test"}, {"password", "demo-pass"}, {"email", "demo@orv.test"},
                              {"token", "5f0c1d7e9a2b4c6d"}};
    QVERIFY2(standin.start({{"accounts", QJsonArray{account}}}), qPrintable(standin.errorString()));
    // Points every endpoint at the running StandinProcess, so the providers list and the provider
    // pages come from it.
    QVERIFY(Quillon::UrlsManager::instance().init(standin.apiConstantsPath()));

    // The providers in the service's own order.
    LoginHelper helper;
    QSignalSpy loaded(&helper, &LoginHelper::socialProvidersLoaded);
    QVERIFY(helper.loadSocialProviders());
    QVERIFY(loaded.wait(10000));
    QStringList names;
    for (const auto &provider : helper.socProviders())
        names.append(provider.first);
    // The expected names follow the service's own order, not alphabetical order, so the list is
    // kept in the order it arrived.
    QCOMPARE(names, (QStringList{"VK", "Google", "Facebook", "Twitch", "Apple"}));

    // The provider's page, as the browser gets it, leads to an orv: address.
    QNetworkAccessManager browser;
    BuiltinCertificate::trustOn(browser);
    // Entry 1 is Google, and its link is fetched just as a browser would fetch it.
    std::unique_ptr<QNetworkReply> page(browser.get(QNetworkRequest(QUrl(helper.socProviders().at(1).second))));
    QSignalSpy pageLoaded(page.get(), &QNetworkReply::finished);
    QVERIFY(pageLoaded.wait(10000));
    QCOMPARE(page->error(), QNetworkReply::NoError);
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("href=\"(orv:[^\"]*)\"")).match(QString::fromUtf8(page->readAll()));
    QVERIFY(link.hasMatch());
    // The page puts the address in an HTML attribute, where & is written as &amp;, so it is
    // unescaped before the address is passed on.
    const QString address = link.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));

    // The launcher is the user's handler of orv: addresses; the system's opener starts it.
    QVERIFY2(!TestPaths::launcher().isEmpty(), "ORV_LAUNCHER names the launcher of this build");
    // Registers the launcher of this build as the user's handler for orv: addresses, so xdg-open
    // starts it with the address.
    QVERIFY(platform::registerUrlScheme({"orv", "URL:ORV Protocol", TestPaths::launcher().toStdString()}));
    QSignalSpy finished(&helper, &LoginHelper::loginWithSocialProviderFinished);
    // Arms the watcher before the opener runs, so the launcher's write to the hand-off file is
    // seen.
    helper.startFileWatcher();

    // No desktop: the opener then asks the user's scheme handler settings. It only does so for
    // a graphical session, which a display name announces (the launcher itself runs offscreen).
    QProcessEnvironment environment = _user.processEnvironment();
    // Clears the variables that would make xdg-open pick a desktop-specific opener or a browser.
    // Only the DISPLAY set below remains, so it falls back to the scheme handler settings.
    for (const char *name : {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "BROWSER"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    QTemporaryDir opening;
    // Runs xdg-open from its own temporary folder with the isolated user's environment.
    LauncherProcess opener(QStringLiteral("xdg-open"), opening.path(), environment);
    opener.start({address});
    QVERIFY(opener.waitForExit(30000));
    // Shows the opener's output if it exits with anything but 0.
    QVERIFY2(opener.exitCode() == 0, qPrintable(opener.output()));

    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().at(0).toBool(), true);
    // Token and login come from the account given to StandinProcess, so the whole sign-in passed
    // through the hand-off.
    QCOMPARE(helper.token(), QStringLiteral("5f0c1d7e9a2b4c6d"));
    QCOMPARE(helper.login(), QStringLiteral("demo@orv.test"));
}

void LoginHelperSocialTest::serveProviders(ScriptedHttpServer &server, const QByteArray &answer)
{
    // The server speaks HTTPS with the login service's certificate, which is the kind of address
    // the helper expects.
    QVERIFY(server.listenHttpsAsLoginService());
    server.setResponse(QStringLiteral("/list"), ScriptedHttpServer::jsonResponse(200, answer));
    // The query is part of the configured address, and the server is scripted for the /list path.
    useProvidersService(server.url(QStringLiteral("/list?projectId=7")));
}

void LoginHelperSocialTest::useProvidersService(const QUrl &address)
{
    QVERIFY(useEndpointsFile(_work.filePath(QStringLiteral("api_constants.json")),
                             {{"social_network_list_url", address.toString()}}));
}

// Each row pairs a raw answer body with the names and links expected from it, both in list order.
void LoginHelperSocialTest::providersInServiceOrder_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("c, a, b stays c, a, b")
        << QByteArray(R"({"c": "https://c.example/login", "a": "https://a.example/login", "b": "https://b.example/login"})")
        << QStringList{"c", "a", "b"}
        << QStringList{"https://c.example/login", "https://a.example/login", "https://b.example/login"};
    // Expects b first, then a and c: the key written with a space before its colon is listed ahead
    // of the others.
    QTest::newRow("white space before a colon comes first")
        << QByteArray("{\"a\": \"https://a\",\n \"b\" : \"https://b\", \"c\":\"https://c\"}") << QStringList{"b", "a", "c"}
        << QStringList{"https://b", "https://a", "https://c"};
    // The first key is UTF-8 for ВК, so names are decoded as UTF-8 rather than Latin-1.
    QTest::newRow("non-ASCII names") << QByteArray("{\"\xd0\x92\xd0\x9a\": \"https://vk\", \"Steam\": \"https://s\"}")
                                     << QStringList{QString::fromUtf8("ВК"), "Steam"} << QStringList{"https://vk", "https://s"};
    // A value that is not a string still gives an entry, with an empty link.
    QTest::newRow("value not a string") << QByteArray(R"({"a": 5})") << QStringList{"a"} << QStringList{""};
    // A JSON array gives no entries, yet the signal in providersInServiceOrder still reports
    // success.
    QTest::newRow("not an object") << QByteArray(R"(["a", "b"])") << QStringList() << QStringList();
}

void LoginHelperSocialTest::providersInServiceOrder()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, names);
    QFETCH(QStringList, links);

    ScriptedHttpServer server;
    serveProviders(server, answer);

    LoginHelper helper;
    QSignalSpy loaded(&helper, &LoginHelper::socialProvidersLoaded);
    QVERIFY(helper.loadSocialProviders());
    QVERIFY(loaded.wait(10000));
    // Exactly one signal per request, even for the array and non-string rows.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().at(0).toBool(), true);

    const PairsList signalled = loaded.first().at(1).value<PairsList>();
    // The list carried by the signal is the same one the helper keeps.
    QCOMPARE(signalled, helper.socProviders());
    QStringList signalledNames;
    for (const auto &pair : signalled)
        signalledNames.append(pair.first);
    QCOMPARE(signalledNames, names);

    const QVariantList forQml = helper.getVariantSocProviders();
    QCOMPARE(forQml.size(), names.size());
    for (int i = 0; i < forQml.size(); ++i) {
        const QVariantMap entry = forQml.at(i).toMap();
        // QVariantMap keeps its keys sorted, so each entry has exactly the keys link and title, in
        // that order.
        QCOMPARE(entry.keys(), (QStringList{"link", "title"}));
        QCOMPARE(entry.value(QStringLiteral("title")).toString(), names.at(i));
        QCOMPARE(entry.value(QStringLiteral("link")).toString(), links.at(i));
    }
}

void LoginHelperSocialTest::cachedListAndForceLoad()
{
    ScriptedHttpServer server;
    serveProviders(server, R"({"a": "https://a"})");

    LoginHelper helper;
    QSignalSpy loaded(&helper, &LoginHelper::socialProvidersLoaded);
    // Two calls before the first answer send two requests.
    QVERIFY(helper.loadSocialProviders());
    // The second call, made while the first is in flight, is not held back by it. Each call sends
    // its own request and gets its own signal.
    QVERIFY(helper.loadSocialProviders(false));
    // Waits until both replies are in, since one wait may return after the first signal only.
    while (loaded.count() < 2)
        QVERIFY(loaded.wait(10000));
    QCOMPARE(server.requests().size(), 2);

    // With a list in hand nothing is asked and nothing is signalled.
    QTest::ignoreMessage(QtInfoMsg, "Start loading social providers!");
    // With a cached list the call returns false and sends no request.
    QVERIFY(!helper.loadSocialProviders());
    QVERIFY(!loaded.wait(300));
    QCOMPARE(server.requests().size(), 2);

    server.setResponse(QStringLiteral("/list"), ScriptedHttpServer::jsonResponse(200, R"({"b": "https://b"})"));
    // Passing true skips the cache, and the new list from the changed response replaces the old
    // one.
    QVERIFY(helper.loadSocialProviders(true));
    QVERIFY(loaded.wait(10000));
    QCOMPARE(server.requests().size(), 3);
    QCOMPARE(helper.socProviders(), (PairsList{{"b", "https://b"}}));
}

void LoginHelperSocialTest::failedRequestReportsTwice_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("connection refused") << true;
    QTest::newRow("HTTP error") << false;
}

// A failed request signals twice: first false with an empty list, then true with whatever the
// reply body held.
void LoginHelperSocialTest::failedRequestReportsTwice()
{
    QFETCH(bool, refused);

    ScriptedHttpServer server;
    serveProviders(server, R"({"a": "https://a"})");

    LoginHelper helper;
    QSignalSpy loaded(&helper, &LoginHelper::socialProvidersLoaded);
    QVERIFY(helper.loadSocialProviders());
    QVERIFY(loaded.wait(10000));
    QCOMPARE(helper.socProviders().size(), 1);
    // Clears the spy so the counts below cover only the forced reload.
    loaded.clear();

    if (refused) {
        // The address is taken before close, because url() needs a listening server.
        const QUrl address = server.url(QStringLiteral("/list"));
        server.close();
        // Points the endpoints at the closed port, so the next request fails on connect.
        useProvidersService(address);
    } else {
        // Status 500 with a valid list body, so the second signal carries {a} even though the
        // request failed.
        server.setResponse(QStringLiteral("/list"), ScriptedHttpServer::jsonResponse(500, R"({"a": "https://a"})"));
    }
    QVERIFY(helper.loadSocialProviders(true));
    while (loaded.count() < 2)
        QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.at(0).at(0).toBool(), false);
    QVERIFY(loaded.at(0).at(1).value<PairsList>().isEmpty());
    QCOMPARE(loaded.at(1).at(0).toBool(), true);
    if (refused)
        QVERIFY(loaded.at(1).at(1).value<PairsList>().isEmpty());
    // A failed request replaces the cache with what its body held.
    QCOMPARE(helper.socProviders(), loaded.at(1).at(1).value<PairsList>());
}

void LoginHelperSocialTest::runSecondLauncher(const QString &address)
{
    // ORV_LAUNCHER must name the launcher binary, or none of the hand-off tests can run.
    QVERIFY2(!TestPaths::launcher().isEmpty(), "ORV_LAUNCHER names the launcher of this build");
    QTemporaryDir folder;
    // The process runs in a fresh temporary folder with the isolated user's environment, so it
    // writes to the same hand-off path as this process.
    LauncherProcess second(TestPaths::launcher(), folder.path(), _user.processEnvironment());
    // The -- makes the launcher take the address as a plain argument and not as an option.
    second.start({QStringLiteral("--"), address});
    QVERIFY(second.waitForExit(30000));
    // The launcher must end normally with code 0, even when it refuses to write (see
    // fileOfAnotherUserIsRefused).
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
}

void LoginHelperSocialTest::handOffFromSecondLauncher_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("email");

    // Success needs both a non-empty token and an email: the ? row and the empty-token row fail
    // with an empty token, and the no-email row fails but keeps the token.
    QTest::newRow("good address") << "orv://token=6d0c1f&email=player%40example.com" << true << "6d0c1f"
                                  << "player@example.com";
    QTest::newRow("? after ://") << "orv://?token=6d0c1f&email=player%40example.com" << false << ""
                                 << "player@example.com";
    QTest::newRow("empty token") << "orv://token=&email=player%40example.com" << false << ""
                                 << "player@example.com";
    QTest::newRow("no email") << "orv://token=6d0c1f" << false << "6d0c1f" << "";
}

void LoginHelperSocialTest::handOffFromSecondLauncher()
{
    QFETCH(QString, address);
    QFETCH(bool, success);
    QFETCH(QString, token);
    QFETCH(QString, email);

    LoginHelper helper;
    QSignalSpy finished(&helper, &LoginHelper::loginWithSocialProviderFinished);
    // Arming writes "dummy" to the hand-off file, readable only by its owner, and the checks below
    // confirm both.
    helper.startFileWatcher();
    {
        QFile handOff(OrvCore::tokenFilePath());
        QVERIFY(handOff.open(QIODevice::ReadOnly));
        QCOMPARE(handOff.readAll(), QByteArray("dummy"));
        QCOMPARE(handOff.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
    // The watcher's own write to the file does not count as a result.
    QVERIFY(!finished.wait(200));

    runSecondLauncher(address);
    QVERIFY(finished.wait(10000));
    // One launcher run gives exactly one signal.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), success);
    QCOMPARE(helper.token(), token);
    QCOMPARE(helper.login(), email);

    // The token does not stay behind on disk once it has been read.
    QFile handOff(OrvCore::tokenFilePath());
    QVERIFY(handOff.open(QIODevice::ReadOnly));
    // After reading, the file holds "dummy" again rather than the token.
    QCOMPARE(handOff.readAll(), QByteArray("dummy"));
}

void LoginHelperSocialTest::secondChangeNeedsRearming()
{
    LoginHelper helper;
    QSignalSpy finished(&helper, &LoginHelper::loginWithSocialProviderFinished);
    helper.startFileWatcher();
    runSecondLauncher(QStringLiteral("orv://token=first&email=a%40b.c"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(helper.token(), QStringLiteral("first"));

    runSecondLauncher(QStringLiteral("orv://token=second&email=a%40b.c"));
    // After the first result the watcher is no longer armed, so the second launcher's address is
    // ignored and the token stays "first".
    QVERIFY(!finished.wait(500));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(helper.token(), QStringLiteral("first"));

    // Armed again, the next address counts.
    helper.startFileWatcher();
    // Arming again does not replay the "second" address left in the file.
    QVERIFY(!finished.wait(200));
    runSecondLauncher(QStringLiteral("orv://token=third&email=a%40b.c"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.last().at(0).toBool(), true);
    QCOMPARE(helper.token(), QStringLiteral("third"));
}

void LoginHelperSocialTest::symbolicLinkIsNotFollowed()
{
    // A link planted at the hand-off path must not make the launcher write elsewhere.
    const QString target = _work.filePath(QStringLiteral("elsewhere.txt"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("untouched");
    }
    // The old file is removed first, because QFile::link fails when the link name already exists.
    QFile::remove(OrvCore::tokenFilePath());
    QVERIFY(QFile::link(target, OrvCore::tokenFilePath()));

    LoginHelper helper;
    QSignalSpy finished(&helper, &LoginHelper::loginWithSocialProviderFinished);
    // Refused, and said so: the window then tells the player social sign-in is unavailable.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("hand-off file .* cannot be written")));
    // startFileWatcher returns false when the hand-off path is a symbolic link, and warns, and the
    // target's content is left as it was.
    QVERIFY(!helper.startFileWatcher());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("untouched"));
    QVERIFY(!finished.wait(200));
    // Removing the link leaves the next tests a path with nothing planted on it.
    QVERIFY(QFile::remove(OrvCore::tokenFilePath()));
}

void LoginHelperSocialTest::fileOfAnotherUserIsRefused()
{
    // Only root can hand a file to another owner with chown.
    if (geteuid() != 0)
        QSKIP("needs root to give the hand-off file to another user");
    const QString path = OrvCore::tokenFilePath();
    QFile::remove(path);
    {
        QFile planted(path);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        // The planted file is readable and writable by others, and once chown runs it belongs to
        // uid 65534, not to the user running the test.
        planted.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                               | QFileDevice::WriteOther);
    }
    QCOMPARE(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);

    LoginHelper helper;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("hand-off file .* cannot be written")));
    // A hand-off file owned by someone else is refused just as a link is.
    QVERIFY(!helper.startFileWatcher());
    // And the second launcher does not hand the address to it either.
    runSecondLauncher(QStringLiteral("orv://token=secret&email=a%40b.c"));
    QFile planted(path);
    QVERIFY(planted.open(QIODevice::ReadOnly));
    // Still empty after the launcher ended with code 0, so the launcher did not write the token
    // into a file it does not own.
    QCOMPARE(planted.readAll(), QByteArray());
    QVERIFY(QFile::remove(path));
}

void LoginHelperSocialTest::cancelledWaitIgnoresALateAddress()
{
    LoginHelper helper;
    QSignalSpy finished(&helper, &LoginHelper::loginWithSocialProviderFinished);
    QVERIFY(helper.startFileWatcher());
    // Disarming right after arming means the launcher's later write is not read.
    helper.stopFileWatcher();
    runSecondLauncher(QStringLiteral("orv://token=late&email=a%40b.c"));
    QVERIFY(!finished.wait(500));
    // The token was never set, so it is still null and not just empty.
    QVERIFY(helper.token().isNull());
}

QTEST_GUILESS_MAIN(LoginHelperSocialTest)
#include "LoginHelperSocial_test.moc"
