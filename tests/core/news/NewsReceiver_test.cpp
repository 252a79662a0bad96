// The news receiver against a scripted news service: the shared caches per language, paging,
// the conversions of dates and actions, the service's error messages and overlapping loads.

#include "NewsServiceFixture.h"

#include "news/NewsReceiver.h"
#include "services/Settings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using Quillon::NewsReceiver;
using Quillon::Settings;

namespace {

// Fills every field a news item has, with the texts and image derived from id, so a field missing
// from a result comes from the receiver, not from here.
QJsonObject newsEntry(int id, qint64 date)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("date"), date},
                       {QStringLiteral("title"), QStringLiteral("News %1").arg(id)},
                       {QStringLiteral("text_short"), QStringLiteral("Short %1").arg(id)},
                       {QStringLiteral("text_long"), QStringLiteral("Long %1").arg(id)},
                       {QStringLiteral("image"), QStringLiteral("http://127.0.0.1/%1.png").arg(id)}};
}

// next_url is added only when non-empty. A page without it is the last page.
QByteArray newsPage(const QJsonArray &entries, const QString &nextUrl = QString())
{
    QJsonObject page{{QStringLiteral("news"), entries}};
    if (!nextUrl.isEmpty())
        page.insert(QStringLiteral("next_url"), nextUrl);
    return QJsonDocument(page).toJson();
}

// Reduces items to their ids, in order, so the sort order can be compared.
QVariantList ids(const QVariantList &items)
{
    QVariantList result;
    for (const QVariant &item : items)
        result.append(item.toMap().value(QStringLiteral("id")).toInt());
    return result;
}

// Argument 1 of a load signal is the item list, and argument 0 is the success flag.
QVariantList listOf(const QSignalSpy &spy, int emission)
{
    return spy.at(emission).at(1).toList();
}

}

// Receivers share one cache per language across the process. Before each test, init sets the
// language to en, clears the cache with a throwaway receiver and restores the three-item page.
class NewsReceiverTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void cacheServesSameLanguageAtOnce_data();
    void cacheServesSameLanguageAtOnce();
    void pagesFollowNextUrl();
    void firstPageReportsEarlierNextPage();
    void dates_data();
    void dates();
    void openUrlAction_data();
    void openUrlAction();
    void entryWithOnlyTitle();
    void failureCarriesServiceMessage_data();
    void failureCarriesServiceMessage();
    void answerWithoutListKeepsCacheEmpty();
    void laterFirstPageLoadSupersedesEarlier();
    void secondNextPageLoadWaitsForFirst();
    void cleanedCacheIsNotServed();

private:
    NewsServiceFixture _fixture;
};

void NewsReceiverTest::initTestCase()
{
    QVERIFY(_fixture.setUp());
}

void NewsReceiverTest::init()
{
    Settings::instance().setLanguageCode(QStringLiteral("en"));
    NewsReceiver().cleanCachedData();
    // Dates 100, 300 and 200 for ids 1, 2 and 3, so newest first gives 2, 3, 1.
    _fixture.answer(NewsServiceFixture::newsPath, newsPage({newsEntry(1, 100), newsEntry(2, 300), newsEntry(3, 200)}));
}

void NewsReceiverTest::cacheServesSameLanguageAtOnce_data()
{
    QTest::addColumn<QString>("languageOfSecondLoad");
    QTest::addColumn<int>("emissionsBeforeAnswer");
    // With the same language the cached list is emitted inside loadNewsList, one emission ahead of
    // the answer. With another language nothing is, because the cache is kept per language.
    QTest::newRow("same language: the cached list at once") << QStringLiteral("en") << 1;
    QTest::newRow("another language: only the fresh list") << QStringLiteral("de") << 0;
}

void NewsReceiverTest::cacheServesSameLanguageAtOnce()
{
    QFETCH(QString, languageOfSecondLoad);
    QFETCH(int, emissionsBeforeAnswer);

    NewsReceiver first;
    QSignalSpy firstLoaded(&first, &NewsReceiver::newsListLoaded);
    first.loadNewsList();
    QVERIFY(firstLoaded.wait());

    // Another window's receiver shares the cache.
    Settings::instance().setLanguageCode(languageOfSecondLoad);
    NewsReceiver second;
    QSignalSpy loaded(&second, &NewsReceiver::newsListLoaded);
    second.loadNewsList();
    // Counted before any wait, so only emissions made inside the call itself count.
    QCOMPARE(loaded.count(), emissionsBeforeAnswer);
    if (emissionsBeforeAnswer > 0)
        QCOMPARE(ids(listOf(loaded, 0)), (QVariantList{2, 3, 1}));
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.count(), emissionsBeforeAnswer + 1);
    // Either way the fresh answer follows as a success, in the same newest-first order.
    QCOMPARE(loaded.last().at(0).toBool(), true);
    QCOMPARE(ids(loaded.last().at(1).toList()), (QVariantList{2, 3, 1}));
    // The locale query item shows the request used the language set before this load.
    QCOMPARE(_fixture.service().requests().last().query().queryItemValue(QStringLiteral("locale")), languageOfSecondLoad);
}

void NewsReceiverTest::pagesFollowNextUrl()
{
    const QString secondPage = QStringLiteral("/projects/7/news-page-2");
    // Page one holds dates 100 and 300 and points to page two, which holds dates 200 and 50.
    _fixture.answer(NewsServiceFixture::newsPath,
                    newsPage({newsEntry(1, 100), newsEntry(2, 300)}, _fixture.service().url(secondPage + "?offset=2").toString()));
    _fixture.answer(secondPage, newsPage({newsEntry(3, 200), newsEntry(4, 50)}));

    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    // A first load returns false, because no next page is known before any answer.
    QCOMPARE(receiver.loadNewsList(), false);
    QVERIFY(loaded.wait());
    // Page one alone, newest first: dates 300 then 100, ids 2 and 1.
    QCOMPARE(ids(listOf(loaded, 0)), (QVariantList{2, 1}));

    QCOMPARE(receiver.loadNewsList(true), true);
    QVERIFY(loaded.wait());
    // The whole list, both pages together, newest first.
    QCOMPARE(ids(listOf(loaded, 1)), (QVariantList{2, 3, 1, 4}));
    // The next_url is requested exactly as given, query included.
    QCOMPARE(_fixture.service().requests().last().target, QByteArray("/projects/7/news-page-2?offset=2"));

    // The second page was the last one: nothing more is asked for.
    const int requests = _fixture.service().requests().size();
    // Returns false and sends no request, because page two had no next_url.
    QCOMPARE(receiver.loadNewsList(true), false);
    QTest::qWait(50);
    QCOMPARE(_fixture.service().requests().size(), requests);
    // No new emission either, still two.
    QCOMPARE(loaded.count(), 2);
}

void NewsReceiverTest::firstPageReportsEarlierNextPage()
{
    _fixture.answer(NewsServiceFixture::newsPath,
                    newsPage({newsEntry(1, 100)}, _fixture.service().url(QStringLiteral("/projects/7/news?offset=1")).toString()));
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    receiver.loadNewsList();
    QVERIFY(loaded.wait());

    // The answer of the new first page is not read yet when the call returns.
    _fixture.answer(NewsServiceFixture::newsPath, newsPage({newsEntry(1, 100)}));
    // Returns true from the earlier page's next_url, although the new answer carries none.
    QCOMPARE(receiver.loadNewsList(), true);
    QVERIFY(loaded.wait());
    // Once the new answer is read, its missing next_url means no next page.
    QCOMPARE(receiver.loadNewsList(true), false);
}

void NewsReceiverTest::dates_data()
{
    QTest::addColumn<QJsonValue>("date");
    QTest::addColumn<QVariant>("expected");
    // In these rows only the whole number that fits in 32 bits converts to its own time. Zero,
    // text, a fraction and 2^40 all give the epoch, and a missing date gives an empty string.
    const QVariant epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC).toLocalTime();
    // Dates are seconds since the epoch, read as UTC and given back in local time.
    QTest::newRow("whole seconds") << QJsonValue(1797231600) << QVariant(QDateTime::fromSecsSinceEpoch(1797231600, Qt::UTC).toLocalTime());
    QTest::newRow("zero") << QJsonValue(0) << epoch;
    QTest::newRow("text") << QJsonValue(QStringLiteral("1797231600")) << epoch;
    QTest::newRow("fraction") << QJsonValue(1.5) << epoch;
    QTest::newRow("beyond 32 bits") << QJsonValue(double(1LL << 40)) << epoch;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QVariant(QString());
}

void NewsReceiverTest::dates()
{
    QFETCH(QJsonValue, date);
    QFETCH(QVariant, expected);
    QJsonObject entry = newsEntry(1, 0);
    // The date is removed and only put back for rows that define one, so the missing row has no
    // date key.
    entry.remove(QStringLiteral("date"));
    if (!date.isUndefined())
        entry.insert(QStringLiteral("date"), date);
    _fixture.answer(NewsServiceFixture::newsPath, newsPage({entry}));

    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    receiver.loadNewsList();
    QVERIFY(loaded.wait());
    const QVariant value = listOf(loaded, 0).value(0).toMap().value(QStringLiteral("date"));
    // The type is pinned first, so a value that only compares equal after a conversion cannot
    // pass.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
    // The time spec is checked as well, because QDateTime equality compares instants and ignores
    // the spec.
    if (expected.type() == QVariant::DateTime)
        QCOMPARE(value.toDateTime().timeSpec(), Qt::LocalTime);
}

void NewsReceiverTest::openUrlAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    // Only a leading, lowercase openurl: counts as the prefix. When it leads, both occurrences in
    // the third row are removed, while an openurl: that does not lead leaves the text untouched.
    QTest::newRow("prefix and address") << "openurl:https://orv.example/event" << "https://orv.example/event";
    QTest::newRow("prefix further inside stays") << "show:openurl:https://orv.example" << "show:openurl:https://orv.example";
    QTest::newRow("prefix twice, both go") << "openurl:https://orv.example/?next=openurl:x" << "https://orv.example/?next=x";
    QTest::newRow("prefix is case-sensitive") << "OpenURL:https://orv.example" << "OpenURL:https://orv.example";
    QTest::newRow("other action") << "shop" << "shop";
}

void NewsReceiverTest::openUrlAction()
{
    QFETCH(QString, action);
    QFETCH(QString, expected);
    const QJsonObject entry{{QStringLiteral("id"), 9}, {QStringLiteral("date"), 10}, {QStringLiteral("action"), action},
                            {QStringLiteral("title"), QStringLiteral("Event")}, {QStringLiteral("image"), QString()}};
    // Banner news come from their own path, under the banner_news key.
    _fixture.answer(NewsServiceFixture::bannerNewsPath, QJsonDocument(QJsonObject{{"banner_news", QJsonArray{entry}}}).toJson());

    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::bannerNewsListLoaded);
    receiver.loadBannerNewsList();
    QVERIFY(loaded.wait());
    const QVariantMap item = listOf(loaded, 0).value(0).toMap();
    QCOMPARE(item.value(QStringLiteral("action")).toString(), expected);
    // The item keeps exactly the members the entry had. The keys come out sorted because
    // QVariantMap is ordered by key.
    QCOMPARE(item.keys(), (QStringList{"action", "date", "id", "image", "title"}));
}

void NewsReceiverTest::entryWithOnlyTitle()
{
    _fixture.answer(NewsServiceFixture::newsPath, newsPage({QJsonObject{{QStringLiteral("title"), QStringLiteral("Alone")}}}));
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    // Each missing field logs one debug line. ignoreMessage marks each as expected, and QtTest
    // fails the test if an expected message never comes.
    for (const char *field : {"id", "date", "text_short", "text_long", "image"})
        QTest::ignoreMessage(QtDebugMsg, QStringLiteral("Can't get field %1 for object from json.").arg(field).toUtf8());
    receiver.loadNewsList();
    QVERIFY(loaded.wait());
    const QVariantMap item = listOf(loaded, 0).value(0).toMap();
    // Six members: the title plus the five missing fields, each filled with an empty string rather
    // than left out.
    QCOMPARE(item.size(), 6);
    QCOMPARE(item.value(QStringLiteral("title")).toString(), QStringLiteral("Alone"));
    for (const char *field : {"id", "date", "text_short", "text_long", "image"})
        QCOMPARE(item.value(QLatin1String(field)), QVariant(QString()));
}

void NewsReceiverTest::failureCarriesServiceMessage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    // Of these rows, only an error object with a message yields text. Other JSON and a non-JSON
    // body yield an empty message.
    QTest::newRow("message of the error object") << 500 << QByteArray(R"({"error": {"message": "Service paused."}})")
                                                 << QStringLiteral("Service paused.");
    QTest::newRow("no error object") << 404 << QByteArray(R"({"detail": "gone"})") << QString();
    QTest::newRow("not JSON") << 502 << QByteArray("<html>Bad gateway</html>") << QString();
}

void NewsReceiverTest::failureCarriesServiceMessage()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);

    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    receiver.loadNewsList();
    QVERIFY(loaded.wait());

    // A failed load empties the shared cache: the next load has nothing to hand out at once.
    _fixture.answer(NewsServiceFixture::newsPath, body, status);
    QSignalSpy bannerLoaded(&receiver, &NewsReceiver::bannerNewsListLoaded);
    // The banner path gets the same failing answer, checked at the end.
    _fixture.answer(NewsServiceFixture::bannerNewsPath, body, status);
    receiver.loadNewsList();
    // Two right after the call: the list cached by the first load is handed out at once.
    QCOMPARE(loaded.count(), 2);
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.last().at(0).toBool(), false);
    // A failure reports an empty list.
    QVERIFY(loaded.last().at(1).toList().isEmpty());
    QCOMPARE(receiver.errorMessage(), message);

    receiver.loadNewsList();
    // Still three after the call: the failure emptied the cache, so nothing is handed out at once.
    QCOMPARE(loaded.count(), 3);
    QVERIFY(loaded.wait());

    receiver.loadBannerNewsList();
    QVERIFY(bannerLoaded.wait());
    QCOMPARE(bannerLoaded.last().at(0).toBool(), false);
    // The banner failure sets errorMessage the same way as the news failure.
    QCOMPARE(receiver.errorMessage(), message);
}

void NewsReceiverTest::answerWithoutListKeepsCacheEmpty()
{
    _fixture.answer(NewsServiceFixture::newsPath, QByteArray("{}"));
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    // A body without news logs this line and still counts as success, with an empty list.
    QTest::ignoreMessage(QtDebugMsg, "Can't get news object from json.");
    receiver.loadNewsList();
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.last().at(0).toBool(), true);
    QVERIFY(loaded.last().at(1).toList().isEmpty());
}

void NewsReceiverTest::laterFirstPageLoadSupersedesEarlier()
{
    // Two windows ask at once; both answers arrive, the items are listed once.
    NewsReceiver first;
    NewsReceiver second;
    QSignalSpy loadedFirst(&first, &NewsReceiver::newsListLoaded);
    QSignalSpy loadedSecond(&second, &NewsReceiver::newsListLoaded);
    first.loadNewsList();
    second.loadNewsList();
    // Waits for the second receiver only. The first one was superseded and must never report.
    QVERIFY(loadedSecond.wait());
    // Waits until both requests have reached the service, then gives the older answer time to
    // arrive.
    QTRY_COMPARE(_fixture.requestsTo(NewsServiceFixture::newsPath) >= 2, true);
    QTest::qWait(100);
    QCOMPARE(ids(loadedSecond.last().at(1).toList()), (QVariantList{2, 3, 1}));
    QCOMPARE(loadedFirst.count(), 0);

    NewsReceiver third;
    QSignalSpy loadedThird(&third, &NewsReceiver::newsListLoaded);
    third.loadNewsList();
    // A new receiver gets the list inside the call, from the cache filled by the second load: ids
    // 2, 3, 1.
    QCOMPARE(ids(listOf(loadedThird, 0)), (QVariantList{2, 3, 1}));
}

void NewsReceiverTest::secondNextPageLoadWaitsForFirst()
{
    const QString secondPage = QStringLiteral("/projects/7/news-scrolled");
    _fixture.answer(NewsServiceFixture::newsPath, newsPage({newsEntry(1, 100)}, _fixture.service().url(secondPage).toString()));
    _fixture.answer(secondPage, newsPage({newsEntry(2, 50)}));
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::newsListLoaded);
    receiver.loadNewsList();
    QVERIFY(loaded.wait());

    // A quick second scroll asks again before the page has come.
    QCOMPARE(receiver.loadNewsList(true), true);
    // Still true, because a next page is known, yet no second request goes out.
    QCOMPARE(receiver.loadNewsList(true), true);
    QVERIFY(loaded.wait());
    QTest::qWait(100);
    // One request and one new emission. The joined list is 1 then 2, by dates 100 and 50.
    QCOMPARE(_fixture.requestsTo(secondPage), 1);
    QCOMPARE(loaded.count(), 2);
    QCOMPARE(ids(loaded.last().at(1).toList()), (QVariantList{1, 2}));
}

void NewsReceiverTest::cleanedCacheIsNotServed()
{
    // An entry with only id and date is enough for a one-item list.
    _fixture.answer(NewsServiceFixture::bannerNewsPath,
                    QJsonDocument(QJsonObject{{"banner_news", QJsonArray{QJsonObject{{"id", 1}, {"date", 5}}}}}).toJson());
    NewsReceiver receiver;
    QSignalSpy loaded(&receiver, &NewsReceiver::bannerNewsListLoaded);
    receiver.loadBannerNewsList();
    QVERIFY(loaded.wait());
    receiver.loadBannerNewsList();
    // Two right after the call: the cached banner list.
    QCOMPARE(loaded.count(), 2);
    QVERIFY(loaded.wait());

    receiver.cleanCachedData();
    receiver.loadBannerNewsList();
    // Still three after the call: a cleaned cache is not handed out, and only the fresh answer
    // follows.
    QCOMPARE(loaded.count(), 3);
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.last().at(1).toList().size(), 1);
}

QTEST_GUILESS_MAIN(NewsReceiverTest)
#include "NewsReceiver_test.moc"
