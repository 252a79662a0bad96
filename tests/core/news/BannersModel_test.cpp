// The banners model against a scripted banner service, watched by QAbstractItemModelTester:
// the order of groups and banners, the roles and getters, failures and cancelled loads.

#include "NewsServiceFixture.h"

#include "news/BannersModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Groups with orders 2, 1, 3 and -1, one without banners; banners with orders 3, -1, 1.
const QByteArray groupsAnswer =
    "{\"banner_groups\": [\n"
    "    {\"id\": 20, \"size\": \"medium\", \"order\": 2, \"banners\": [\n"
    "        {\"id\": 201, \"locale\": \"en\", \"title\": \"Three\", \"description\": \"d3\", \"image\": \"http://127.0.0.1/3.png\",\n"
    "         \"action\": \"openurl:https://orv.example/3\", \"type\": \"image\", \"order\": 3},\n"
    "        {\"id\": 202, \"locale\": \"de\", \"title\": \"Last\", \"order\": -1},\n"
    "        {\"id\": \"203\", \"locale\": \"en\", \"title\": \"One\", \"order\": 1}]},\n"
    "    {\"id\": 10, \"size\": \"big\", \"order\": 1, \"banners\": []},\n"
    "    {\"id\": 30, \"size\": \"small\", \"order\": 3},\n"
    "    {\"id\": 5, \"size\": \"small\", \"order\": -1, \"banners\": [{\"id\": 51, \"title\": \"Only\"}]}\n"
    "]}\n";

}

// Each test builds its own BannersModel, but the fixture is shared by the whole case. Its service
// starts once in initTestCase, and init gives it the standard four-group answer again before every
// test, so a test that scripts another answer does not carry it into the next.
class BannersModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void groupsAndBannersInOrder();
    void rolesAndGetters();
    void failureEmptiesModel_data();
    void failureEmptiesModel();
    void emptyAnswerIsAnEmptyModel();
    void abortWhileLoading();
    void abortWithoutLoadChangesNothing();
    void laterLoadWins();

private:
    // Starts a load and returns true only when bannersLoaded arrives within QSignalSpy's default
    // wait, arrives exactly once, and carries true as its first argument, the success flag. A
    // failed, missing or doubled report makes it false.
    bool load(BannersModel &model);

    NewsServiceFixture _fixture;
};

void BannersModelTest::initTestCase()
{
    // If the scripted service cannot start, QVERIFY fails in initTestCase, and QtTest then runs
    // none of the tests.
    QVERIFY(_fixture.setUp());
}

void BannersModelTest::init()
{
    // Restores the four-group answer before each test, because failureEmptiesModel and
    // emptyAnswerIsAnEmptyModel script other bodies for the same path.
    _fixture.answer(NewsServiceFixture::bannerGroupsPath, groupsAnswer);
}

bool BannersModelTest::load(BannersModel &model)
{
    // The spy has to exist before getBanners is called, or the report would not be counted.
    QSignalSpy loaded(&model, &BannersModel::bannersLoaded);
    model.getBanners();
    return loaded.wait() && loaded.count() == 1 && loaded.at(0).at(0).toBool();
}

void BannersModelTest::groupsAndBannersInOrder()
{
    BannersModel model;
    // The tester checks every signal the model emits against its rows and turns a broken model
    // invariant into a QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY(load(model));
    // One single-row insertion per group.
    QCOMPARE(inserted.count(), 4);

    QCOMPARE(model.rowCount(), 4);
    // Orders 2, 1, 3 and -1 belong to groups 20, 10, 30 and 5. Sorted as signed numbers they give
    // -1, 1, 2, 3, so the rows read 5, 10, 20, 30.
    QStringList orderOfIds;
    for (int row = 0; row < model.rowCount(); ++row)
        orderOfIds << model.data(model.index(row), BannersModel::IdRole).toString();
    // Signed comparison: -1 comes first, yet it reads as an unsigned number.
    QCOMPARE(orderOfIds, (QStringList{"5", "10", "20", "30"}));
    // 4294967295 is 2^32 - 1, the 32-bit pattern of -1 read back as an unsigned number.
    QCOMPARE(model.data(model.index(0), BannersModel::OrderRole).toUInt(), 4294967295u);

    // Banners by unsigned order: -1 goes after every non-negative order.
    QCOMPARE(model.getBannersCount(2), 3);
    // Group 20 is row 2, and its banners have orders 3, -1 and 1. Read as unsigned, -1 becomes
    // 4294967295, so the sorted titles are One (1), Three (3), Last (-1).
    QStringList titles;
    for (int banner = 0; banner < 3; ++banner)
        titles << model.getBanner(2, banner).toMap().value(QStringLiteral("title")).toString();
    QCOMPARE(titles, (QStringList{"One", "Three", "Last"}));
    // The last banner still holds its order as the unsigned form of -1.
    QCOMPARE(model.getBanner(2, 2).toMap().value(QStringLiteral("order")).toUInt(), 4294967295u);
    // Row 3 is group 30. Its entry has no banners member at all, and it counts as zero banners,
    // like group 10's empty list.
    QCOMPARE(model.getBannersCount(3), 0);
}

void BannersModelTest::rolesAndGetters()
{
    BannersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(load(model));

    const QHash<int, QByteArray> roles = model.roleNames();
    // 257 to 260 are Qt::UserRole + 1 to + 4. The numbers are checked by value rather than through
    // the enum, so renumbering the roles fails here.
    QCOMPARE(roles.value(257), QByteArray("id"));
    QCOMPARE(roles.value(258), QByteArray("size"));
    QCOMPARE(roles.value(259), QByteArray("order"));
    QCOMPARE(roles.value(260), QByteArray("banners"));

    const QModelIndex row = model.index(2);
    // Through data() the id of group 20 comes back as a QString, while getData below gives the
    // same id as an unsigned int.
    QCOMPARE(model.data(row, BannersModel::IdRole).userType(), int(QMetaType::QString));
    QCOMPARE(model.data(row, BannersModel::SizeRole).toString(), QStringLiteral("medium"));
    // BannersRole has a name, but data() returns no value for it. Banners are read through
    // getBannersCount and getBanner instead.
    QVERIFY(!model.data(row, BannersModel::BannersRole).isValid());
    // sibling(4, 0) asks for the row after the last of four, which yields an invalid index, and
    // data() answers it with an invalid QVariant.
    QVERIFY(!model.data(model.index(0).sibling(4, 0), BannersModel::IdRole).isValid());
    // Only the custom roles are served, so DisplayRole gives nothing.
    QVERIFY(!model.data(row, Qt::DisplayRole).isValid());

    // Row 2 as a map: its id is an unsigned int 20 here, although data() gave a string.
    const QVariantMap group = model.getData(2).toMap();
    QCOMPARE(group.value(QStringLiteral("id")).userType(), int(QMetaType::UInt));
    QCOMPARE(group.value(QStringLiteral("id")).toUInt(), 20u);
    QCOMPARE(model.getDataCount(), 4);

    // Banner 1 of group 20 is the one with order 3 and id 201, the only banner in the answer with
    // every member filled.
    const QVariantMap banner = model.getBanner(2, 1).toMap();
    QCOMPARE(banner.value(QStringLiteral("id")).toUInt(), 201u);
    QCOMPARE(banner.value(QStringLiteral("description")).toString(), QStringLiteral("d3"));
    QCOMPARE(banner.value(QStringLiteral("image")).toString(), QStringLiteral("http://127.0.0.1/3.png"));
    // Passed on as received: the prefix stays.
    QCOMPARE(banner.value(QStringLiteral("action")).toString(), QStringLiteral("openurl:https://orv.example/3"));
    QCOMPARE(banner.value(QStringLiteral("type")).toString(), QStringLiteral("image"));
    // The answer sends this id as the string "203", yet it reads back as the number 203.
    QCOMPARE(model.getBanner(2, 0).toMap().value(QStringLiteral("id")).toUInt(), 203u);
    // A banner lacking members reads as zero and empty texts.
    QCOMPARE(model.getBanner(0, 0).toMap().value(QStringLiteral("locale")).toString(), QString());
    // Banner index 3 is past group 20's three banners and row 4 is past the four groups, so both
    // give an invalid QVariant. A negative row gives a banner count of zero rather than failing.
    QVERIFY(!model.getBanner(2, 3).isValid());
    QVERIFY(!model.getData(4).isValid());
    QCOMPARE(model.getBannersCount(-1), 0);
}

void BannersModelTest::failureEmptiesModel_data()
{
    // Both rows use status 503. A body with error.message must pass its text to errorMessage,
    // while a body that is not JSON leaves errorMessage empty.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("service message") << QByteArray(R"({"error": {"message": "No banners today."}})") << QStringLiteral("No banners today.");
    QTest::newRow("no message") << QByteArray("oops") << QString();
}

void BannersModelTest::failureEmptiesModel()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    BannersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The good answer is loaded first, so the failure has four rows to take away.
    QVERIFY(load(model));

    // From here on the service answers the groups path with the row's body and status 503.
    _fixture.answer(NewsServiceFixture::bannerGroupsPath, body, 503);
    QSignalSpy loaded(&model, &BannersModel::bannersLoaded);
    model.getBanners();
    // The rows stay until the answer comes.
    QCOMPARE(model.rowCount(), 4);
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.at(0).at(0).toBool(), false);
    // A failed reload removes every group loaded before rather than keeping the old ones.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.errorMessage(), message);
}

void BannersModelTest::emptyAnswerIsAnEmptyModel()
{
    // A zero-length body counts as a successful load with no groups, unlike the 503 bodies of
    // failureEmptiesModel.
    _fixture.answer(NewsServiceFixture::bannerGroupsPath, QByteArray());
    BannersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(load(model));
    QCOMPARE(model.rowCount(), 0);
}

void BannersModelTest::abortWhileLoading()
{
    BannersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(load(model));
    QSignalSpy loaded(&model, &BannersModel::bannersLoaded);
    model.getBanners();
    // Cancels the second load while its request is still in flight.
    model.abortLoading();
    // Reported before the call returns.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(0).toBool(), false);
    // An abort leaves no error message but, like a failure, clears the four rows loaded before.
    QCOMPARE(model.errorMessage(), QString());
    QCOMPARE(model.rowCount(), 0);
    // The 100 ms wait lets the cancelled reply finish. The count must still be 1, so the abort's
    // own report is the only one.
    QTest::qWait(100);
    QCOMPARE(loaded.count(), 1);
}

void BannersModelTest::abortWithoutLoadChangesNothing()
{
    BannersModel model;
    QVERIFY(load(model));
    QSignalSpy loaded(&model, &BannersModel::bannersLoaded);
    // With no load in flight, abortLoading neither emits bannersLoaded nor touches the four rows.
    model.abortLoading();
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(model.rowCount(), 4);
}

void BannersModelTest::laterLoadWins()
{
    BannersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy loaded(&model, &BannersModel::bannersLoaded);
    model.getBanners();
    // The second getBanners is issued before the answer to the first can be read.
    model.getBanners();
    // Read right after both calls. The later check for before + 2 shows that two requests reached
    // the service after this point, so the first request was really sent, not just dropped.
    const int before = _fixture.requestsTo(NewsServiceFixture::bannerGroupsPath);
    QTRY_COMPARE(loaded.count(), 1);
    // Gives the older reply time to arrive and be ignored before the counts are checked.
    QTest::qWait(100);
    QCOMPARE(_fixture.requestsTo(NewsServiceFixture::bannerGroupsPath), before + 2);
    // Only the newer reply is reported; the groups are there once.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(model.rowCount(), 4);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(BannersModelTest)
#include "BannersModel_test.moc"
