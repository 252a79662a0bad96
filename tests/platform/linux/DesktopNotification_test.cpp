/*
 * Calls platform::showDesktopNotification once with no notification service on the session bus and
 * expects false. It then registers FakeNotifications under the standard name and path, and expects
 * true and exactly one recorded message. The fake joins application, title and text with '|' and
 * answers with the count of messages as the id.
 */
#include "platform/DesktopNotification.h"

#include <QDBusConnection>
#include <QFuture>
#include <QTest>
#include <QVariantMap>
#include <QtConcurrent>

// The desktop's notification service on the private session bus of this test.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList shown;

public slots:
    // Only the parameters that are checked are named. The rest must still be declared so the
    // slot's signature matches the bus method.
    uint Notify(const QString &application, uint, const QString &, const QString &title, const QString &text,
                const QStringList &, const QVariantMap &, int)
    {
        shown << application + QLatin1Char('|') + title + QLatin1Char('|') + text;
        return uint(shown.size());
    }
};

class DesktopNotificationTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheMessageWhereTheDesktopHasTheService();

private:
    FakeNotifications _service;
};

void DesktopNotificationTest::showsTheMessageWhereTheDesktopHasTheService()
{
    // The call runs on a pool thread because its bus call blocks. The fake answers only from this
    // thread's event loop, which qWait keeps turning.
    const auto show = [] {
        QFuture<bool> future = QtConcurrent::run(
            [] { return platform::showDesktopNotification("Orv Launcher", "The game is ready to play", "Über 9 GB"); });
        while (!future.isFinished())
            QTest::qWait(5);
        return future.result();
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "the test runs under dbus-run-session");
    QVERIFY(!show());

    // Registered only after the first call, so that call meets a bus without the service.
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &_service, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    QVERIFY(show());
    QCOMPARE(_service.shown, QStringList {QStringLiteral("Orv Launcher|The game is ready to play|Über 9 GB")});
}

QTEST_MAIN(DesktopNotificationTest)
#include "DesktopNotification_test.moc"
