// Our Steam client layer: the "not running" default and the simulated client.

#include "steam/SteamApi.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace {

// Each receiver registers itself for the ticket response when constructed, through the
// STEAM_CALLBACK member, and keeps every answer delivered to it in arrival order.
struct TicketReceiver {
    STEAM_CALLBACK(TicketReceiver, onTicket, GetAuthSessionTicketResponse_t);
    QList<GetAuthSessionTicketResponse_t> answers;
};

// Keeps a copy of the delivered struct, so tests can read handles and results after the run that
// delivered them.
void TicketReceiver::onTicket(GetAuthSessionTicketResponse_t *pParam)
{
    answers.append(*pParam);
}

// Needs a running client, so it is called only after SteamAPI_Init succeeded. The size written
// back is dropped and only the handle is returned.
HAuthTicket requestTicket()
{
    char ticket[1024];
    uint32 size = 0;
    return SteamUser()->GetAuthSessionTicket(ticket, sizeof(ticket), &size);
}

}

class SteamLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void notRunningByDefault_data();
    void notRunningByDefault();
    void callbacksOnlyFromRunCallbacks();
    void everyRegisteredReceiverIsCalled();
    void failedResultAndSmallBuffer();
};

// Runs after every test function. It shuts the layer down and clears all three variables, so the
// next test's SteamAPI_Init sees only its own settings.
void SteamLayerTest::cleanup()
{
    SteamAPI_Shutdown();
    for (const char *name : {"ORV_STEAM_BACKEND", "ORV_STEAM_SIMULATED_FIRST_TICKET", "ORV_STEAM_SIMULATED_RESULT"})
        qunsetenv(name);
}

// None of the three rows may start a client: the variable absent, set to "none", or set to a name
// the layer does not know.
void SteamLayerTest::notRunningByDefault_data()
{
    QTest::addColumn<QByteArray>("backend");
    QTest::newRow("unset") << QByteArray();
    QTest::newRow("none") << QByteArray("none");
    QTest::newRow("unknown name") << QByteArray("steam");
}

void SteamLayerTest::notRunningByDefault()
{
    QFETCH(QByteArray, backend);
    // isNull separates the "unset" row, which leaves the variable alone, from the two rows that
    // set it.
    if (!backend.isNull())
        qputenv("ORV_STEAM_BACKEND", backend);
    TicketReceiver receiver;
    QVERIFY(!SteamAPI_Init());
    QVERIFY(SteamUser() == nullptr);
    SteamAPI_RunCallbacks();
    QVERIFY(receiver.answers.isEmpty());
}

void SteamLayerTest::callbacksOnlyFromRunCallbacks()
{
    qputenv("ORV_STEAM_BACKEND", "simulated");
    // Starting at the largest uint32 makes the second request show the wrap: 4294967295 is
    // followed by 1, skipping k_HAuthTicketInvalid (0).
    qputenv("ORV_STEAM_SIMULATED_FIRST_TICKET", "4294967295");
    QVERIFY(SteamAPI_Init());
    QVERIFY(SteamUser() != nullptr);

    TicketReceiver receiver;
    QCOMPARE(requestTicket(), HAuthTicket(4294967295u));
    // Handles wrap past the top, never handing out the invalid 0.
    QCOMPARE(requestTicket(), HAuthTicket(1));

    // Time passing and events being processed deliver nothing by themselves.
    QTest::qWait(150);
    QVERIFY(receiver.answers.isEmpty());

    // Both queued answers arrive in one run, in the order the tickets were requested.
    SteamAPI_RunCallbacks();
    QCOMPARE(receiver.answers.size(), 2);
    QCOMPARE(receiver.answers.at(0).m_hAuthTicket, HAuthTicket(4294967295u));
    QCOMPARE(receiver.answers.at(0).m_eResult, k_EResultOK);
    QCOMPARE(receiver.answers.at(1).m_hAuthTicket, HAuthTicket(1));

    // The first run emptied the queue, so a second run delivers nothing new.
    SteamAPI_RunCallbacks();
    QCOMPARE(receiver.answers.size(), 2);
}

void SteamLayerTest::everyRegisteredReceiverIsCalled()
{
    qputenv("ORV_STEAM_BACKEND", "simulated");
    QVERIFY(SteamAPI_Init());

    TicketReceiver first;
    auto second = std::make_unique<TicketReceiver>();
    QVERIFY(second->m_steamcallback_onTicket.IsRegistered());
    const HAuthTicket handle = requestTicket();
    // With no first ticket configured, the simulated client's first handle is 0x80000001.
    QCOMPARE(handle, HAuthTicket(0x80000001u));
    SteamAPI_RunCallbacks();
    QCOMPARE(first.answers.size(), 1);
    QCOMPARE(second->answers.size(), 1);

    // A destroyed receiver has unregistered itself.
    second.reset();
    // Only `first` is still registered, so this answer raises its count to 2.
    requestTicket();
    SteamAPI_RunCallbacks();
    QCOMPARE(first.answers.size(), 2);
}

void SteamLayerTest::failedResultAndSmallBuffer()
{
    qputenv("ORV_STEAM_BACKEND", "simulated");
    // "3" is k_EResultNoConnection's value, and the test expects that result in the answer.
    qputenv("ORV_STEAM_SIMULATED_RESULT", "3");
    QVERIFY(SteamAPI_Init());

    TicketReceiver receiver;
    char tooSmall[4];
    uint32 size = 99;
    // A 4-byte buffer fails at once: the handle is invalid and the size is set to 0, overwriting
    // 99. The single answer counted below shows that this call queued no callback.
    QCOMPARE(SteamUser()->GetAuthSessionTicket(tooSmall, sizeof(tooSmall), &size), k_HAuthTicketInvalid);
    QCOMPARE(size, uint32(0));
    requestTicket();
    SteamAPI_RunCallbacks();
    QCOMPARE(receiver.answers.size(), 1);
    QCOMPARE(receiver.answers.first().m_eResult, k_EResultNoConnection);
}

QTEST_GUILESS_MAIN(SteamLayerTest)
#include "SteamLayer_test.moc"
