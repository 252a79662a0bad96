// The login window as the launcher runs it, against a scripted HTTPS login service: signing
// in, the messages of every failure, the remembered session and signing out.

#include "EndpointsFile.h"
#include "IsolatedUserEnvironment.h"
#include "ScriptedHttpServer.h"

#include "platform/SecureFile.h"
#include "services/OrvCore.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"
#include "game/LauncherManager.h"
#include "startup/QmlRegistration.h"
#include "ui/UIStyleManager.h"
#include "ui/WindowController.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Quillon::Settings;

namespace {

// Paths the scripted service answers; writeEndpoints sends the launcher's login and provider-list
// requests to loginPath and providersPath.
const QString loginPath = QStringLiteral("/api/proxy/login");
// The one-time address the login answer hands back; answerWithToken makes it redirect to an orv:
// address with the token.
const QString oneTimePath = QStringLiteral("/api/proxy/session/9e1f");
const QString providersPath = QStringLiteral("/api/social/login_urls");

// One key click per character by its Latin-1 code, enough for the ASCII login and password used
// here.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

// Stands in for the web browser: records the pages the launcher opens.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    // Each address passed to the https handler, in the order they were opened.
    QList<QUrl> opened;
public slots:
    // Must be a slot named "open", since QDesktopServices::setUrlHandler calls the handler's
    // method by that name.
    void open(const QUrl &url) { opened.append(url); }
};

// Empty when no window is current, so polling loops also skip the moment between two windows.
QString currentTitle()
{
    QQuickWindow *window = WindowController::instance().currentWindow();
    return window ? window->title() : QString();
}

// The main window is the one with the game's footer.
bool mainWindowShown()
{
    QQuickWindow *window = WindowController::instance().currentWindow();
    // Only the main window is expected to have an object named gameFooter.
    return window && window->findChild<QObject *>(QStringLiteral("gameFooter"));
}

}

// Each test begins signed out, with a fresh HTTPS service and engine; the user environment,
// working folder, style and QML types are set up once for the run.
class LoginWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signInOpensMainWindow();
    void failureMessage_data();
    void failureMessage();
    void serviceErrorThenToken();
    void socialProvidersShown();
    void socialSignInThroughBrowser();
    void socialWaitCanBeLeft_data();
    void socialWaitCanBeLeft();
    void steamThatNeverAnswersGivesUp();
    void rememberedSessionSkipsLogin_data();
    void rememberedSessionSkipsLogin();
    void signOutReturnsToLogin();
    void greetingForFirstStart_data();
    void greetingForFirstStart();
    void enterOnRememberMeSignsIn();
    void textsFollowLanguageSwitch_data();
    void textsFollowLanguageSwitch();
    void languageChosenOnLoginWindow();

private:
    QQuickWindow *openLoginWindow();
    void signInFromKeyboard(QQuickWindow *window, bool remember);
    void answerWithToken(const QByteArray &token);
    void writeEndpoints(const QUrl &loginService);

    // Applied to this process in initTestCase, before any settings are read.
    IsolatedUserEnvironment _user;
    QTemporaryDir _folder;
    QString _previousFolder;
    // Made afresh in init; failureMessage closes it to stand for a service that is not running.
    std::unique_ptr<ScriptedHttpServer> _service;
    // Destroyed in cleanup after the windows are gone, so no window is left bound to a deleted
    // engine.
    std::unique_ptr<QQmlEngine> _engine;
};

void LoginWindowTest::initTestCase()
{
    // Test mode sends QStandardPaths locations to test-only folders instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(_user.isValid() && _folder.isValid());
    _user.applyToCurrentProcess();
    _previousFolder = QDir::currentPath();
    // The settings file and the endpoints lie in the working folder, as beside the program.
    QVERIFY(QDir::setCurrent(_folder.path()));
    // Images are looked up beside the program, that is in the working folder.
    QVERIFY(QFile::link(qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime/images"),
                        _folder.filePath(QStringLiteral("images"))));
    // The style comes straight from the source tree; the working folder only holds the settings,
    // the endpoints and the images link.
    UIStyleManager::instance().init(qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime/UIStyle.json"));
    // Run once before any window makes requests to the HTTPS service.
    OrvCore::setCaCertificates();
    registerQmlTypes();
}

void LoginWindowTest::init()
{
    Settings &settings = Settings::instance();
    // Clears token, login and remember-me so no test inherits a session from the one before.
    settings.setToken(QString());
    settings.setLogin(QString());
    settings.setRememberMe(false);

    _service = std::make_unique<ScriptedHttpServer>();
    QVERIFY(_service->listenHttpsAsLoginService());
    // A default provider list with one web provider, so every window gets an answer to its
    // provider request.
    _service->setResponse(providersPath, ScriptedHttpServer::jsonResponse(200, R"({"Nimbus": "https://127.0.0.1/nimbus"})"));
    // url(QString()) is the server root; the endpoints are rewritten each test because each server
    // gets its own address.
    writeEndpoints(_service->url(QString()));

    _engine = std::make_unique<QQmlEngine>();
    // The windows come from the source tree's runtime folder.
    _engine->setBaseUrl(QUrl::fromLocalFile(qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime/")));
    registerContextProperties(_engine->rootContext());
    WindowController::instance().setEngine(_engine.get());
}

void LoginWindowTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Windows are closed and deleted before the engine goes, and the service goes last.
    WindowController::instance().exit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _engine.reset();
    _service.reset();
}

void LoginWindowTest::writeEndpoints(const QUrl &loginService)
{
    // The "%1" after projectId is left in the addresses for the launcher to fill in.
    QVERIFY(useEndpointsFile(QStringLiteral("api_constants.json"),
                             {{"login_url", loginService.toString() + loginPath + QStringLiteral("?projectId=%1")},
                              {"social_network_list_url", loginService.toString() + providersPath + QStringLiteral("?projectId=%1")}}));
}

void LoginWindowTest::answerWithToken(const QByteArray &token)
{
    _service->setResponse(loginPath, ScriptedHttpServer::jsonResponse(
                                         200, "{\"login_url\": \"" + _service->url(oneTimePath).toEncoded() + "\"}"));
    ScriptedHttpServer::Response redirect;
    redirect.status = 302;
    redirect.headers.append(qMakePair(QByteArray("Location"), "orv://?token=" + token));
    _service->setResponse(oneTimePath, redirect);
}

// Opens the login window and returns it only once it is exposed and active, so key clicks reach
// it; null otherwise.
QQuickWindow *LoginWindowTest::openLoginWindow()
{
    WindowController::instance().openLoginWindow();
    QQuickWindow *window = WindowController::instance().currentWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    window->requestActivate();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Types login, Tab, password; with remember, Tab moves to the checkbox, Space ticks it and
// Shift+Tab goes back to the password, so Return always comes from the password field.
void LoginWindowTest::signInFromKeyboard(QQuickWindow *window, bool remember)
{
    typeText(window, QStringLiteral("player"));
    QTest::keyClick(window, Qt::Key_Tab);
    typeText(window, QStringLiteral("secret"));
    if (remember) {
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    }
    QTest::keyClick(window, Qt::Key_Return);
}

void LoginWindowTest::signInOpensMainWindow()
{
    answerWithToken("5a1b7c");
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    const QString loginTitle = window->title();
    signInFromKeyboard(window, true);
    // While the request runs the form is busy, so the button cannot send it twice.
    QVERIFY(window->property("busy").toBool());

    // Waits for a title that is different and not empty, which skips the moment when no window is
    // current.
    QTRY_VERIFY_WITH_TIMEOUT(currentTitle() != loginTitle && !currentTitle().isEmpty(), 10000);
    QVERIFY(mainWindowShown());
    QCOMPARE(Settings::instance().token(), QStringLiteral("5a1b7c"));
    QCOMPARE(Settings::instance().login(), QStringLiteral("player"));
    QCOMPARE(Settings::instance().rememberMe(), true);
    const QList<ScriptedHttpServer::Request> requests = _service->requests();
    // Counts requests to loginPath; exactly one shows the busy state kept a second send from going
    // out.
    int posts = 0;
    for (const auto &request : requests)
        posts += request.path() == loginPath ? 1 : 0;
    QCOMPARE(posts, 1);
}

void LoginWindowTest::failureMessage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // When true the server is closed and status and body are not used.
    QTest::addColumn<bool>("serviceDown");
    QTest::addColumn<QString>("message");

    // The launcher's own sentence, translated, not the service's English words.
    QTest::newRow("wrong password") << 401 << QByteArray(R"({"error": {"description": "Invalid login or password."}})")
                                    << false << "The login or password is incorrect. Please check them and try again.";
    // A refusal the launcher has no sentence for keeps the service's words as the detail.
    QTest::newRow("unknown refusal") << 400 << QByteArray(R"({"error": {"description": "Account locked."}})")
                                     << false << "Signing in failed: Account locked.";
    // A 500 with no body: the message falls back to the HTTP reason phrase.
    QTest::newRow("HTTP error without reason") << 500 << QByteArray() << false
                                               << "The login service could not sign you in right now (Internal Server Error). "
                                                  "Please try again later.";
    // Status 0 and an empty body only fill the columns; the server is closed instead.
    QTest::newRow("service not running") << 0 << QByteArray() << true
                                         << "The login service cannot be reached. Check your internet connection and try again.";
}

void LoginWindowTest::failureMessage()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, serviceDown);
    QFETCH(QString, message);

    if (serviceDown) {
        // Keeps the server's address, closes it and writes the same address into the endpoints, so
        // the request goes to a port nobody listens on.
        const QUrl address = _service->url(QString());
        _service->close();
        writeEndpoints(address);
    } else {
        // Otherwise the login path answers with this row's status and body.
        _service->setResponse(loginPath, ScriptedHttpServer::jsonResponse(status, body));
    }
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    // The spy starts before typing so its count covers the whole attempt.
    QSignalSpy errorChanged(window, SIGNAL(errorTextChanged()));
    signInFromKeyboard(window, false);

    // busy turning false marks that the final answer has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(!window->property("busy").toBool(), 10000);
    QCOMPARE(window->property("errorText").toString(), message);
    // Cleared once when sent, set once with the final answer: no intermediate text flashed.
    QCOMPARE(errorChanged.count(), 1);
    // A failure stays on the login window and stores no token.
    QCOMPARE(WindowController::instance().currentWindow(), window);
    QVERIFY(Settings::instance().token().isEmpty());

}

void LoginWindowTest::serviceErrorThenToken()
{
    // The service reports an error and still hands out a login address that yields a token:
    // the last answer, the success, is the one the player gets, without an error shown first.
    answerWithToken("77aa");
    // Replaces the login answer set by answerWithToken with one carrying both the one-time address
    // and an error; the one-time redirect stays scripted.
    _service->setResponse(loginPath, ScriptedHttpServer::jsonResponse(
                                         200, "{\"login_url\": \"" + _service->url(oneTimePath).toEncoded()
                                                  + "\", \"error\": {\"description\": \"Try later.\"}}"));
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    QSignalSpy errorChanged(window, SIGNAL(errorTextChanged()));
    signInFromKeyboard(window, false);
    QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 10000);
    // Not a single change of the error text, not even a clear.
    QCOMPARE(errorChanged.count(), 0);
    QCOMPARE(Settings::instance().token(), QStringLiteral("77aa"));
    // Remember-me was not ticked, so it stays false after a successful sign-in.
    QCOMPARE(Settings::instance().rememberMe(), false);
}

void LoginWindowTest::socialProvidersShown()
{
    // Three entries: an https page, a file: address and an http page; only the two web pages are
    // expected to be kept.
    _service->setResponse(providersPath, ScriptedHttpServer::jsonResponse(
                                             200, R"({"Nimbus": "https://127.0.0.1/nimbus", "Local": "file:///etc/passwd",
                                                      "Arcadia": "http://127.0.0.1/arcadia"})"));
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    // Polls for up to 10000 ms until the filtered list has its two entries.
    QTRY_VERIFY_WITH_TIMEOUT(window->property("socialProviders").toList().size() == 2, 10000);
    const QVariantList providers = window->property("socialProviders").toList();
    // In the service's order; only web pages are offered.
    QCOMPARE(providers.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Nimbus"));
    QCOMPARE(providers.at(1).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Arcadia"));
    // The http entry keeps its address unchanged.
    QCOMPARE(providers.at(1).toMap().value(QStringLiteral("url")).toString(), QStringLiteral("http://127.0.0.1/arcadia"));
}

void LoginWindowTest::socialSignInThroughBrowser()
{
    // The provider's page lies on the local server, so the https handler catches it.
    const QString providerPage = _service->url(QStringLiteral("/social/nimbus")).toString();
    _service->setResponse(providersPath,
                          ScriptedHttpServer::jsonResponse(200, "{\"Nimbus\": \"" + providerPage.toUtf8() + "\"}"));
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");

    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->property("socialProviders").toList().size() == 1, 10000);
    // As the provider's button does.
    QMetaObject::invokeMethod(window, "socialProviderRequested", Q_ARG(QString, QStringLiteral("Nimbus")),
                              Q_ARG(QString, providerPage));
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(providerPage)});
    // While waiting for the browser the status names the provider, and the form is not busy.
    QVERIFY(window->property("statusText").toString().contains(QLatin1String("Nimbus")));
    QVERIFY(!window->property("busy").toBool());

    // The browser ends at the orv: address; the second launcher hands it over through the file.
    QVERIFY(platform::writePrivateFileNoFollow(QFile::encodeName(OrvCore::tokenFilePath()).toStdString(),
                                               "orv://token=88d1&email=nimbus%40orv.test"));
    QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 10000);
    QCOMPARE(Settings::instance().token(), QStringLiteral("88d1"));
    // The login is taken from the address's email rather than from the form.
    QCOMPARE(Settings::instance().login(), QStringLiteral("nimbus@orv.test"));
    QCOMPARE(Settings::instance().rememberMe(), false);
}

void LoginWindowTest::socialWaitCanBeLeft_data()
{
    QTest::addColumn<bool>("cancel");  // else the wait runs out
    QTest::newRow("Cancel") << true;
    QTest::newRow("time limit") << false;
}

void LoginWindowTest::socialWaitCanBeLeft()
{
    QFETCH(bool, cancel);
    const QString providerPage = _service->url(QStringLiteral("/social/nimbus")).toString();
    _service->setResponse(providersPath,
                          ScriptedHttpServer::jsonResponse(200, "{\"Nimbus\": \"" + providerPage.toUtf8() + "\"}"));
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");

    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    // Reaches the session object behind the window and shortens its social wait to 300 ms so the
    // time-limit row ends quickly.
    QObject *session = window->property("session").value<QObject *>();
    QVERIFY(session);
    QObject *socialTimeout = session->property("socialTimeout").value<QObject *>();
    QVERIFY(socialTimeout);
    socialTimeout->setProperty("interval", 300);
    // Waits until the single provider has arrived before asking for it.
    QTRY_VERIFY_WITH_TIMEOUT(window->property("socialProviders").toList().size() == 1, 10000);
    QMetaObject::invokeMethod(window, "socialProviderRequested", Q_ARG(QString, QStringLiteral("Nimbus")),
                              Q_ARG(QString, providerPage));
    // While waiting for the browser, the status can be cancelled.
    QVERIFY(window->property("statusCancellable").toBool());
    QVERIFY(!window->property("statusText").toString().isEmpty());

    if (cancel) {
        // The cancel link must be on screen; its signal is then invoked directly, as clicking the
        // link would, and cancelling shows no error.
        QQuickItem *link = window->findChild<QQuickItem *>(QStringLiteral("cancelStatusLink"));
        QVERIFY(link && link->isVisible());
        QMetaObject::invokeMethod(window, "statusCancelRequested");
        QVERIFY(window->property("errorText").toString().isEmpty());
    } else {
        // Running out of time gives an error that names the provider, after the 300 ms wait.
        QTRY_VERIFY_WITH_TIMEOUT(window->property("errorText").toString().contains(QLatin1String("Nimbus")), 5000);
    }
    // Either way the status is cleared, no longer cancellable, and the form is free again.
    QVERIFY(window->property("statusText").toString().isEmpty());
    QVERIFY(!window->property("statusCancellable").toBool());
    QVERIFY(!window->property("busy").toBool());

    // An address that arrives after the player gave up signs nobody in.
    QVERIFY(platform::writePrivateFileNoFollow(QFile::encodeName(OrvCore::tokenFilePath()).toStdString(),
                                               "orv://token=late&email=nimbus%40orv.test"));
    // Waits half a second, longer than the 300 ms wait, to give a late address time to be picked
    // up.
    QTest::qWait(500);
    QVERIFY(!mainWindowShown());
    QVERIFY(Settings::instance().token().isEmpty());
}

void LoginWindowTest::steamThatNeverAnswersGivesUp()
{
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    QObject *session = window->property("session").value<QObject *>();
    QVERIFY(session);
    // Shortens the Steam wait to 300 ms.
    session->property("steamTimeout").value<QObject *>()->setProperty("interval", 300);

    // No Steam client runs here: the ticket never comes.
    QMetaObject::invokeMethod(window, "steamSignInRequested");
    // The request makes the form busy at once; after the shortened wait it is free again with no
    // status and an error naming Steam.
    QVERIFY(window->property("busy").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!window->property("busy").toBool(), 5000);
    QVERIFY(window->property("statusText").toString().isEmpty());
    QVERIFY2(window->property("errorText").toString().contains(QLatin1String("Steam")),
             qPrintable(window->property("errorText").toString()));
}

void LoginWindowTest::rememberedSessionSkipsLogin_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("expectedWindow");

    // Only a token together with remember-me skips the login window; each other row lands on "Sign
    // in".
    QTest::newRow("remembered") << "3f3f" << true << "Orv Launcher";
    QTest::newRow("token without remember-me") << "3f3f" << false << "Sign in";
    QTest::newRow("remember-me without token") << "" << true << "Sign in";
}

void LoginWindowTest::rememberedSessionSkipsLogin()
{
    QFETCH(QString, token);
    QFETCH(bool, remember);
    QFETCH(QString, expectedWindow);

    Settings::instance().setToken(token);
    Settings::instance().setRememberMe(remember);
    // Starts from the update window, which moves on by itself to login or main.
    WindowController::instance().openUpdateWindow();
    const QString updateTitle = currentTitle();
    QTRY_VERIFY_WITH_TIMEOUT(currentTitle() != updateTitle && !currentTitle().isEmpty(), 10000);
    QVERIFY2(currentTitle().contains(expectedWindow), qPrintable(currentTitle()));
    // Every window's title starts with the product name, so the main-window row is really told
    // apart by mainWindowShown.
    QCOMPARE(mainWindowShown(), remember && !token.isEmpty());
}

void LoginWindowTest::signOutReturnsToLogin()
{
    // A remembered session is written directly, then the main window is opened without signing in.
    Settings::instance().setToken(QStringLiteral("3f3f"));
    Settings::instance().setLogin(QStringLiteral("player"));
    Settings::instance().setRememberMe(true);
    WindowController::instance().openMainWindow();
    QQuickWindow *window = WindowController::instance().currentWindow();
    QVERIFY(window);

    // The header's sign-out, as its menu entry triggers it.
    QObject *header = nullptr;
    // Finds the header by its shape, a signOutRequested() signal plus an accountName property; the
    // first match is used.
    for (QObject *child : window->findChildren<QObject *>()) {
        if (child->metaObject()->indexOfSignal("signOutRequested()") >= 0 && child->property("accountName").isValid()) {
            header = child;
            break;
        }
    }
    QVERIFY(header);
    QMetaObject::invokeMethod(header, "signOutRequested");
    // Signing out must lead back to the login window, with the token cleared and remember-me off.
    QTRY_VERIFY_WITH_TIMEOUT(currentTitle().contains(QLatin1String("Sign in")), 5000);
    QVERIFY(Settings::instance().token().isEmpty());
    QCOMPARE(Settings::instance().rememberMe(), false);
}

void LoginWindowTest::greetingForFirstStart_data()
{
    QTest::addColumn<QString>("rememberedLogin");
    QTest::addColumn<bool>("welcomeBack");
    QTest::newRow("first start") << QString() << false;
    QTest::newRow("remembered login") << "player" << true;
}

void LoginWindowTest::greetingForFirstStart()
{
    QFETCH(QString, rememberedLogin);
    QFETCH(bool, welcomeBack);
    Settings::instance().setLogin(rememberedLogin);
    // Remember-me is on exactly when a login is remembered; the greeting says "Welcome back" only
    // then.
    Settings::instance().setRememberMe(!rememberedLogin.isEmpty());
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    QObject *greeting = window->findChild<QObject *>(QStringLiteral("greeting"));
    QVERIFY(greeting);
    QCOMPARE(greeting->property("text").toString().contains(QLatin1String("Welcome back")), welcomeBack);
}

void LoginWindowTest::enterOnRememberMeSignsIn()
{
    answerWithToken("c0ffee");
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    typeText(window, QStringLiteral("player"));
    QTest::keyClick(window, Qt::Key_Tab);
    typeText(window, QStringLiteral("secret"));
    QTest::keyClick(window, Qt::Key_Tab);
    auto *rememberMe = window->findChild<QQuickItem *>(QStringLiteral("rememberMeBox"));
    // After login, Tab, password and Tab, focus must sit on the remember-me box; Space ticks it
    // and Return from the box itself signs in.
    QVERIFY(rememberMe && rememberMe->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 10000);
    QCOMPARE(Settings::instance().rememberMe(), true);
}

void LoginWindowTest::textsFollowLanguageSwitch_data()
{
    // Which situation to bring about, which window property shows its text, and that text in
    // English.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("english");
    QTest::newRow("wrong password") << "password" << "errorText"
                                    << "The login or password is incorrect. Please check them and try again.";
    QTest::newRow("waiting for the browser") << "browser" << "statusText"
                                             << "Finish signing in with Nimbus in your web browser\u2026";
    QTest::newRow("waiting for Steam") << "steam" << "statusText" << "Signing in with Steam\u2026";
}

void LoginWindowTest::textsFollowLanguageSwitch()
{
    QFETCH(QString, situation);
    QFETCH(QString, property);
    QFETCH(QString, english);
    // The translations as they lie beside the program.
    QFile::remove(QStringLiteral("translations"));
    QVERIFY(QFile::link(qEnvironmentVariable("ORV_BINARY_DIR") + QStringLiteral("/translations"), QStringLiteral("translations")));
    // A 401 answer, so the password row ends with the wrong-password text.
    _service->setResponse(loginPath, ScriptedHttpServer::jsonResponse(401, R"({"error": {"description": "Invalid login or password."}})"));
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    // Every row starts in English.
    LauncherManager::instance().setAppLanguage(QStringLiteral("en"));
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    if (situation == QLatin1String("password")) {
        signInFromKeyboard(window, false);
        QTRY_VERIFY_WITH_TIMEOUT(!window->property("busy").toBool(), 10000);
    } else if (situation == QLatin1String("browser")) {
        QTRY_VERIFY_WITH_TIMEOUT(window->property("socialProviders").toList().size() == 1, 10000);
        QMetaObject::invokeMethod(window, "socialProviderRequested", Q_ARG(QString, QStringLiteral("Nimbus")),
                                  Q_ARG(QString, QStringLiteral("https://127.0.0.1/nimbus")));
    } else {
        // No Steam client runs here: the wait lasts until its time limit.
        QMetaObject::invokeMethod(window, "steamSignInRequested");
    }
    // QObject::property takes the name as a byte string.
    const QByteArray name = property.toLatin1();
    QCOMPARE(window->property(name).toString(), english);

    // Switching to ru must translate the shown text again in place, and switching back must give
    // the exact English text.
    LauncherManager::instance().setAppLanguage(QStringLiteral("ru"));
    const QString russian = window->property(name).toString();
    LauncherManager::instance().setAppLanguage(QStringLiteral("en"));
    // The Russian text must hold at least one character from that range, which the English text
    // lacks.
    QVERIFY2(russian.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))), qPrintable(russian));
    // The browser text must still carry the provider's name after the switch.
    QVERIFY2(situation != QLatin1String("browser") || russian.contains(QLatin1String("Nimbus")), qPrintable(russian));
    QCOMPARE(window->property(name).toString(), english);
}

void LoginWindowTest::languageChosenOnLoginWindow()
{
    LauncherManager::instance().setAppLanguage(QStringLiteral("en"));
    QQuickWindow *window = openLoginWindow();
    QVERIFY(window);
    QObject *field = window->findChild<QObject *>(QStringLiteral("languageField"));
    QVERIFY(field);
    QVERIFY(field->property("visible").toBool());
    // The field exposes its combo box through the combo property.
    QObject *combo = field->property("combo").value<QObject *>();
    QVERIFY(combo);
    QCOMPARE(combo->property("currentValue").toString(), QStringLiteral("en"));
    int german = -1;
    // Asks the combo for the entry whose value is "de"; -1 would mean there is none.
    QVERIFY(QMetaObject::invokeMethod(combo, "indexOfValue", Q_RETURN_ARG(int, german), Q_ARG(QVariant, QStringLiteral("de"))));
    QVERIFY(german >= 0);
    // As picking an entry does.
    field->setProperty("currentIndex", german);
    // Sets the index and emits activated as a real pick does; the stored language code must
    // follow.
    QVERIFY(QMetaObject::invokeMethod(field, "activated", Q_ARG(int, german)));
    QCOMPARE(Settings::instance().languageCode(), QStringLiteral("de"));
    // Back to English so later tests see English texts.
    LauncherManager::instance().setAppLanguage(QStringLiteral("en"));
}

// Generates main, creating the application object the windows need before the tests run.
QTEST_MAIN(LoginWindowTest)
#include "LoginWindow_test.moc"
