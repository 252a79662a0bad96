// The main window's news as a player meets it, against the stand-in news service: the
// latest news, paging through the News tab, an article, banners opening their web pages,
// a failure with Retry and a language switch.

#include "IsolatedUserEnvironment.h"
#include "StandinProcess.h"

#include "game/LauncherManager.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"
#include "startup/QmlRegistration.h"
#include "ui/UIStyleManager.h"
#include "ui/WindowController.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Stands in for the web browser: records the pages the launcher opens.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to open, in call order; init clears it so each test counts its own openings
    // from zero.
    QList<QUrl> opened;
public slots:
    // Reached through the QDesktopServices handlers registered in initTestCase, so any http or
    // https page the launcher opens lands here and no browser starts.
    void open(const QUrl &url) { opened.append(url); }
};

// True once item lies whole inside the window and has stopped moving (a scrolling column
// moves a control that takes the focus fully on view).
bool settledOnView(QQuickWindow *window, QQuickItem *item)
{
    // Samples the item's scene rectangle twice, 50 ms apart; under QTRY_VERIFY it is retried until
    // both samples match and the later one fits between the window's origin and its size. For
    // example, a 100-high item at scene y 700 in a 760-high window fails until the column scrolls
    // it up.
    const QRectF before = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QTest::qWait(50);
    const QRectF after = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return before == after && QRectF(QPointF(0, 0), window->size()).contains(after);
}

void click(QQuickWindow *window, QQuickItem *item)
{
    // The press goes to the item's centre mapped into scene coordinates, so it hits whatever is
    // topmost at that point, which need not be the item itself.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

}

// initTestCase sets process-wide state once: the user environment, the working folder, the service
// URLs and the URL handlers. init builds a fresh QQmlEngine before every test, and cleanup tears
// the window and that engine down again.
class MainWindowNewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void latestNewsAndArticle();
    void newsTabPagesOnScroll();
    void bannersOpenTheirPages();
    void failureOffersRetry();
    void languageSwitchReloads();
    void actionsOpenOnlyWebPages_data();
    void actionsOpenOnlyWebPages();

private:
    QQuickWindow *openMainWindow();
    QObject *feed() const;
    QVariantList newsList() const;

    IsolatedUserEnvironment _user;
    QTemporaryDir _folder;
    StandinProcess _standin;
    std::unique_ptr<QQmlEngine> _engine;
    QQuickWindow *_window = nullptr;
    BrowserStandIn _browser;
};

void MainWindowNewsTest::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so settings written here stay out of the
    // user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(_user.isValid() && _folder.isValid());
    _user.applyToCurrentProcess();
    // Relative paths used later, such as the images link made below, resolve inside the temporary
    // folder.
    QVERIFY(QDir::setCurrent(_folder.path()));
    // The helper process must be running before UrlsManager reads the API constants file it
    // provides.
    QVERIFY2(_standin.start(), qPrintable(_standin.errorString()));
    QVERIFY(Quillon::UrlsManager::instance().init(_standin.apiConstantsPath()));
    // QFile::link fails when the link name already exists, so this needs the fresh folder that
    // QTemporaryDir gives.
    QVERIFY(QFile::link(qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime/images"),
                        _folder.filePath(QStringLiteral("images"))));
    UIStyleManager::instance().init(qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime/UIStyle.json"));
    registerQmlTypes();
    // Only these two schemes are captured; a page opened with any other scheme would never show up
    // in _browser.opened.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &_browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &_browser, "open");
}

void MainWindowNewsTest::init()
{
    // Reset before every test because languageSwitchReloads switches to German, and an early
    // failure there would leave German set for the next test.
    Quillon::Settings::instance().setLanguageCode(QStringLiteral("en"));
    // Drops the 503 fault that failureOffersRetry registers, in case it was never used up.
    QVERIFY(_standin.clearFaults());
    _browser.opened.clear();
    // A new engine for each test, so no QML state carries over. Context properties go on its root
    // context before WindowController is handed the engine.
    _engine = std::make_unique<QQmlEngine>();
    // The trailing slash makes relative URLs resolve inside runtime; the probe in
    // actionsOpenOnlyWebPages relies on this.
    _engine->setBaseUrl(QUrl::fromLocalFile(qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime/")));
    registerContextProperties(_engine->rootContext());
    WindowController::instance().setEngine(_engine.get());
}

void MainWindowNewsTest::cleanup()
{
    // Deferred deletes are flushed right after exit, so windows queued with deleteLater are gone
    // before the engine they use is destroyed.
    WindowController::instance().exit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _window = nullptr;
    _engine.reset();
}

QQuickWindow *MainWindowNewsTest::openMainWindow()
{
    // Returns null when no window was created or it never got exposed; every caller wraps the
    // result in QVERIFY.
    WindowController::instance().openMainWindow();
    _window = WindowController::instance().currentWindow();
    if (!_window || !QTest::qWaitForWindowExposed(_window))
        return nullptr;
    // The offscreen screen is small (800x600): the window gets the size it has on a larger one,
    // so that every banner place is on view without scrolling.
    _window->resize(1200, 760);
    return _window;
}

QObject *MainWindowNewsTest::feed() const
{
    // Looked up by objectName in the window's object tree. The result is used without a null
    // check, so _window must already be open.
    return _window->findChild<QObject *>(QStringLiteral("newsFeed"));
}

QVariantList MainWindowNewsTest::newsList() const
{
    // Returns a copy of the model; each entry is read back with toMap.
    return feed()->property("newsList").toList();
}

void MainWindowNewsTest::latestNewsAndArticle()
{
    QVERIFY(openMainWindow());
    // newsState becomes "loaded" once the first page has arrived, and a page holds 50 articles.
    QTRY_COMPARE_WITH_TIMEOUT(feed()->property("newsState").toString(), QStringLiteral("loaded"), 10000);
    QCOMPARE(newsList().size(), 50);

    // Three cards on the home page, the newest first; a click opens the article.
    auto *row = _window->findChild<QQuickItem *>(QStringLiteral("latestNewsRow"));
    QVERIFY(row);
    // Retried because the row creates its cards only after the model arrives.
    QTRY_COMPARE(row->childItems().size() >= 3, true);
    QQuickItem *firstCard = row->childItems().first();
    click(_window, firstCard);
    QObject *article = _window->findChild<QObject *>(QStringLiteral("newsArticle"));
    QTRY_VERIFY(article->property("opened").toBool());
    // The list is newest first, so its first entry must match the first card.
    const QVariantMap newest = newsList().first().toMap();
    QCOMPARE(article->property("item").toMap().value(QStringLiteral("title")), newest.value(QStringLiteral("title")));
    // Escape must close the article again.
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!article->property("opened").toBool());
}

void MainWindowNewsTest::newsTabPagesOnScroll()
{
    QVERIFY(openMainWindow());
    QTRY_COMPARE_WITH_TIMEOUT(feed()->property("newsState").toString(), QStringLiteral("loaded"), 10000);
    // Section 1 is the News tab, the same value bannersOpenTheirPages uses.
    _window->setProperty("currentSection", 1);
    auto *grid = _window->findChild<QQuickItem *>(QStringLiteral("newsSection"));
    QVERIFY(grid && grid->isVisible());

    // The stand-in has 132 articles in pages of 50: two scrolls to the end bring them all.
    // Scrolled to the end until the next page comes: the first scroll may come before the grid
    // has laid out its first page.
    const auto scrolledInto = [&](int expected) {
        // Called again on every retry, because QTRY re-evaluates the lambda. Pages come in as 50,
        // then 100, then 132 (the last page holds 32).
        QMetaObject::invokeMethod(grid, "positionViewAtEnd");
        return newsList().size() >= expected;
    };
    for (const int expected : {100, 132}) {
        QTRY_VERIFY_WITH_TIMEOUT(scrolledInto(expected), 10000);
        QCOMPARE(newsList().size(), expected);
        // Waits for the loading flag to drop, so the next scroll asks for the following page and
        // not for the one still in flight.
        QTRY_VERIFY(!feed()->property("loadingMoreNews").toBool());
    }
    // One more scroll at the end: hasMoreNews must turn false and the count must stay at 132, so
    // no extra page is appended.
    QMetaObject::invokeMethod(grid, "positionViewAtEnd");
    QTRY_VERIFY(!feed()->property("hasMoreNews").toBool());
    QCOMPARE(newsList().size(), 132);

    // Every article once, newest first.
    QSet<QString> ids;
    // A default QDateTime is invalid, so the first item always passes. After that, dates may
    // repeat but never increase.
    QDateTime previous;
    for (const QVariant &item : newsList()) {
        const QVariantMap news = item.toMap();
        ids.insert(news.value(QStringLiteral("id")).toString());
        const QDateTime date = news.value(QStringLiteral("date")).toDateTime();
        QVERIFY(!previous.isValid() || date <= previous);
        previous = date;
    }
    // 132 distinct ids shows that no article appears twice across page boundaries.
    QCOMPARE(ids.size(), 132);
}

void MainWindowNewsTest::bannersOpenTheirPages()
{
    QVERIFY(openMainWindow());
    // Banners and banner news load separately, so each state is awaited on its own.
    QTRY_COMPARE_WITH_TIMEOUT(feed()->property("bannersState").toString(), QStringLiteral("loaded"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(feed()->property("bannerNewsState").toString(), QStringLiteral("loaded"), 10000);

    // The medium banner place beside the game card.
    auto *medium = _window->findChild<QQuickItem *>(QStringLiteral("mediumBannerPlace"));
    QVERIFY(medium && medium->isVisible());
    // The banner's action carries its page as an "openurl:" prefix followed by the address.
    const QString action = medium->property("current").toMap().value(QStringLiteral("action")).toString();
    QVERIFY(action.startsWith(QStringLiteral("openurl:")));
    // Focused first: the side column then scrolls it on view before the press, not during it.
    medium->forceActiveFocus();
    QTRY_VERIFY(settledOnView(_window, medium));
    click(_window, medium);
    QTRY_COMPARE(_browser.opened.size(), 1);
    QCOMPARE(_browser.opened.first(), QUrl(action.mid(int(qstrlen("openurl:")))));
    // The page must come from the local service that the API constants point to.
    QCOMPARE(_browser.opened.first().host(), QStringLiteral("127.0.0.1"));

    // The featured news of the carousel.
    auto *button = _window->findChild<QQuickItem *>(QStringLiteral("bannerActionButton"));
    QVERIFY(button && button->isVisible());
    auto *carousel = _window->findChild<QQuickItem *>(QStringLiteral("bannerNews"));
    // Read before the click; the page that opens must equal this address exactly.
    const QString address = carousel->property("currentAddress").toString();
    click(_window, button);
    QTRY_COMPARE(_browser.opened.size(), 2);
    QCOMPARE(_browser.opened.last(), QUrl(address));

    // The banners of the News tab.
    _window->setProperty("currentSection", 1);
    auto *big = _window->findChild<QQuickItem *>(QStringLiteral("bigBannerPlace"));
    QVERIFY(big);
    // Waits for a non-zero height, because the click aims at the item's centre and an item that
    // has not been laid out has nothing there.
    QTRY_VERIFY(big->isVisible() && big->height() > 0);
    click(_window, big);
    // Only the count is checked for the big banner, not its address.
    QTRY_COMPARE(_browser.opened.size(), 3);
}

void MainWindowNewsTest::failureOffersRetry()
{
    // Exactly one 503 on the news route (count 1), so the first load fails and the retry succeeds.
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/projects/7/news")},
                                          {QStringLiteral("status"), 503},
                                          {QStringLiteral("count"), 1}}));
    QVERIFY(openMainWindow());
    QTRY_COMPARE_WITH_TIMEOUT(feed()->property("newsState").toString(), QStringLiteral("failed"), 10000);
    QVERIFY(!feed()->property("newsError").toString().isEmpty());
    auto *status = _window->findChild<QQuickItem *>(QStringLiteral("latestNewsStatus"));
    QVERIFY(status && status->isVisible());
    // Searched under the status item only, so a retry button elsewhere in the window would not
    // satisfy the test.
    auto *retry = status->findChild<QQuickItem *>(QStringLiteral("retryButton"));
    QVERIFY(retry && retry->isVisible());
    click(_window, retry);
    QTRY_COMPARE_WITH_TIMEOUT(feed()->property("newsState").toString(), QStringLiteral("loaded"), 10000);
    QCOMPARE(newsList().size(), 50);
}

void MainWindowNewsTest::languageSwitchReloads()
{
    QVERIFY(openMainWindow());
    QTRY_COMPARE_WITH_TIMEOUT(feed()->property("newsState").toString(), QStringLiteral("loaded"), 10000);
    const QString englishTitle = newsList().first().toMap().value(QStringLiteral("title")).toString();

    LauncherManager::instance().setAppLanguage(QStringLiteral("de"));
    // Both conditions are needed: the state can still read "loaded" while the English list is
    // showing.
    QTRY_VERIFY_WITH_TIMEOUT(feed()->property("newsState").toString() == QStringLiteral("loaded")
                                 && newsList().first().toMap().value(QStringLiteral("title")).toString() != englishTitle,
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(feed()->property("bannersState").toString(), QStringLiteral("loaded"), 10000);
    // Switches back through LauncherManager so the launcher itself, not only the settings, returns
    // to English.
    LauncherManager::instance().setAppLanguage(QStringLiteral("en"));
}

void MainWindowNewsTest::actionsOpenOnlyWebPages_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("opened");
    // Only an "openurl:" address or a bare http(s) address with a real host yields a page; every
    // other row expects an empty string.
    QTest::newRow("openurl and https") << "openurl:https://orv.example/event?a=1" << "https://orv.example/event?a=1";
    QTest::newRow("plain http address") << "http://127.0.0.1:8080/site/shop" << "http://127.0.0.1:8080/site/shop";
    QTest::newRow("javascript") << "openurl:javascript:alert(1)" << "";
    QTest::newRow("local file") << "openurl:file:///etc/passwd" << "";
    QTest::newRow("data") << "data:text/html,<script>x</script>" << "";
    // With user info before "@", the host is the part after it, so this row must be refused.
    QTest::newRow("user name before the host") << "openurl:https://orv.example@evil.example/" << "";
    QTest::newRow("space inside") << "openurl:https://orv.example/a b" << "";
    QTest::newRow("no host") << "openurl:https:///path" << "";
    QTest::newRow("other action") << "shop" << "";
}

void MainWindowNewsTest::actionsOpenOnlyWebPages()
{
    QFETCH(QString, action);
    QFETCH(QString, opened);
    QQmlComponent component(_engine.get());
    component.setData("import QtQuick 2.15\n"
                      "import \"qml/components/WebAddress.js\" as WebAddress\n"
                      "QtObject { function address(action) { return WebAddress.fromAction(action) } }\n",
                      _engine->baseUrl().resolved(QUrl(QStringLiteral("probe.qml"))));
    // create returns null on a QML error; the unique_ptr owns the object, and errorString explains
    // the failure.
    std::unique_ptr<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    QVariant address;
    // invokeMethod returns false when the probe has no "address" function.
    QVERIFY(QMetaObject::invokeMethod(probe.get(), "address", Q_RETURN_ARG(QVariant, address), Q_ARG(QVariant, action)));
    QCOMPARE(address.toString(), opened);
}

QTEST_MAIN(MainWindowNewsTest)
#include "MainWindowNews_test.moc"
