// The launcher's own login client against orv-standin, through the api_constants.json the
// stand-in writes and the certificate the launcher has built in: what one side sends and
// reads, the other answers.

#include "StandinProcess.h"

#include "login/LoginHelper.h"
#include "services/OrvCore.h"
#include "services/UrlsManager.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using Quillon::LoginHelper;

namespace {
const QString kDemoToken = QStringLiteral("5f0c1d7e9a2b4c6d8e0f1a3b5c7d9e1f");
}

class StandinClientsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void passwordLogin_data();
    void passwordLogin();
    void loginServiceDown();
    void socialProvidersInServiceOrder();

private:
    StandinProcess _standin;
};

void StandinClientsTest::initTestCase()
{
    // Test mode keeps anything saved through QStandardPaths out of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(_standin.start(), qPrintable(_standin.errorString()));
    QVERIFY(Quillon::UrlsManager::instance().init(_standin.apiConstantsPath()));
    OrvCore::setCaCertificates(); // as start-up does: the stand-in is trusted through this alone
}

void StandinClientsTest::init()
{
    QVERIFY(_standin.clearFaults());
}

void StandinClientsTest::passwordLogin_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("lastMessage");
    QTest::newRow("demo account") << "demo@orv.test" << "demo-pass" << true << QString();
    // The expected text is the one the client reports for a rejected password.
    QTest::newRow("wrong password") << "demo@orv.test" << "guess" << false << "Invalid login or password.";
}

void StandinClientsTest::passwordLogin()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, success);
    QFETCH(QString, lastMessage);

    LoginHelper helper;
    QSignalSpy finished(&helper, &LoginHelper::loginWithLoginPassFinished);
    helper.startLoginWithLoginPass(login, password, true);
    QVERIFY(finished.wait(10000));
    // The outcome checked is whichever report came last; after a success this second wait simply
    // runs out.
    finished.wait(300); // a failure may report twice: the HTTP error, then the service's text
    // Each emission carries the success flag, then the message; the success row expects an empty
    // message.
    const QList<QVariant> last = finished.last();
    QCOMPARE(last.at(0).toBool(), success);
    QCOMPARE(last.at(1).toString(), lastMessage);
    QCOMPARE(helper.token(), success ? kDemoToken : QString());
}

void StandinClientsTest::loginServiceDown()
{
    // Every login POST now gets 503, so the failure comes from the HTTP status rather than from
    // bad credentials.
    QVERIFY(_standin.addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/api/proxy/login")},
                                          {QStringLiteral("status"), 503}}));
    LoginHelper helper;
    QSignalSpy finished(&helper, &LoginHelper::loginWithLoginPassFinished);
    helper.startLoginWithLoginPass(QStringLiteral("demo@orv.test"), QStringLiteral("demo-pass"), false);
    QVERIFY(finished.wait(10000));
    // Only the first report is checked: its message must be non-empty, whatever text the client
    // built.
    QCOMPARE(finished.first().at(0).toBool(), false);
    QVERIFY(!finished.first().at(1).toString().isEmpty());
    QVERIFY(helper.token().isEmpty());
}

void StandinClientsTest::socialProvidersInServiceOrder()
{
    LoginHelper helper;
    QSignalSpy loaded(&helper, &LoginHelper::socialProvidersLoaded);
    QVERIFY(helper.loadSocialProviders(true));
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.last().at(0).toBool(), true);
    QStringList names;
    for (const QVariant &provider : helper.getVariantSocProviders())
        names << provider.toMap().value(QStringLiteral("title")).toString();
    // The list keeps the service's order, which is not alphabetical, so the client must not sort
    // it.
    QCOMPARE(names, (QStringList{QStringLiteral("VK"), QStringLiteral("Google"), QStringLiteral("Facebook"),
                                 QStringLiteral("Twitch"), QStringLiteral("Apple")}));
    const QString link = helper.getVariantSocProviders().first().toMap().value(QStringLiteral("link")).toString();
    QVERIFY(link.startsWith(_standin.loginUrl(QStringLiteral("/social/vk")).toString()));
}

QTEST_GUILESS_MAIN(StandinClientsTest)
#include "StandinClients_test.moc"
