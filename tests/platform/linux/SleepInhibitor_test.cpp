/*
 * Tests platform::SleepInhibitor against FakeScreenSaver, which initTestCase registers once under
 * the standard name and path on the test's session bus. The fake maps each cookie it hands out to
 * the application and reason, and UnInhibit removes that entry, so the map shows exactly what is
 * held. Slots run in declaration order, and withoutAServiceNothingIsHeld unregisters the service,
 * so it has to stay last.
 */
#include "platform/SleepInhibitor.h"

#include <QDBusConnection>
#include <QFuture>
#include <QMap>
#include <QTest>
#include <QtConcurrent>

// The desktop's inhibit service on the private session bus of this test.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QMap<uint, QString> inhibitions;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        // Cookies start at 41 and rise by one, so only a cookie that came from Inhibit matches an
        // entry.
        inhibitions.insert(++_lastCookie, application + QLatin1Char('|') + reason);
        return _lastCookie;
    }
    void UnInhibit(uint cookie) { inhibitions.remove(cookie); }

private:
    uint _lastCookie = 40;
};

class SleepInhibitorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsOneInhibitionUntilReleased();
    void withoutAServiceNothingIsHeld();

private:
    // The bus calls block; the service answers from this thread's event loop meanwhile.
    template<typename Call>
    auto offThread(Call call)
    {
        // Runs the call on a pool thread and turns this thread's event loop in 5 ms steps until it
        // ends, then returns its result.
        QFuture<decltype(call())> future = QtConcurrent::run(call);
        while (!future.isFinished())
            QTest::qWait(5);
        return future.result();
    }

    FakeScreenSaver _service;
};

void SleepInhibitorTest::initTestCase()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "the test runs under dbus-run-session");
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &_service, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
}

void SleepInhibitorTest::holdsOneInhibitionUntilReleased()
{
    platform::SleepInhibitor inhibitor;
    QVERIFY(offThread([&] { return inhibitor.inhibit("Orv Launcher", "Downloading the game"); }));
    QVERIFY(inhibitor.active());
    QCOMPARE(_service.inhibitions.values(), QStringList {"Orv Launcher|Downloading the game"});
    // A second inhibit while one is held still succeeds, but it adds no second entry.
    QVERIFY(offThread([&] { return inhibitor.inhibit("Orv Launcher", "again"); }));
    QCOMPARE(_service.inhibitions.size(), 1);

    // release returns nothing, so the lambda returns true only to give the future a value type.
    offThread([&] { inhibitor.release(); return true; });
    QVERIFY(!inhibitor.active());
    QVERIFY(_service.inhibitions.isEmpty());

    // An inhibitor that goes away takes its inhibition with it.
    auto *held = new platform::SleepInhibitor;
    QVERIFY(offThread([&] { return held->inhibit("Orv Launcher", "Repairing the game"); }));
    QCOMPARE(_service.inhibitions.size(), 1);
    offThread([&] { delete held; return true; });
    QVERIFY(_service.inhibitions.isEmpty());
}

void SleepInhibitorTest::withoutAServiceNothingIsHeld()
{
    // Unregistering fails for a name that is not held, so this also confirms that initTestCase's
    // registration lasted.
    QVERIFY(QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.freedesktop.ScreenSaver")));
    platform::SleepInhibitor inhibitor;
    QVERIFY(!offThread([&] { return inhibitor.inhibit("Orv Launcher", "Downloading the game"); }));
    QVERIFY(!inhibitor.active());
}

QTEST_MAIN(SleepInhibitorTest)
#include "SleepInhibitor_test.moc"
