/*
 * Drives the real MainWindow.qml through a QQmlEngine registered the way the launcher registers
 * it, presses the footer's action button with synthetic mouse clicks, and feeds the fake
 * downloader's reports (progress, error, finished) to check the button text and the footer's
 * progress and error properties. initTestCase makes one engine and loads the library once for
 * every test function. Each function opens its own window, and cleanup deletes it. LauncherManager
 * and Settings are singletons, so their state carries from one function to the next: the first
 * function leaves the game installed, and the second relies on that or installs the game itself.
 */
#include "FakeDownloader.h"

#include "game/LauncherManager.h"
#include "game/WonderLoader.h"
#include "services/Settings.h"
#include "startup/QmlRegistration.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The main window's game area as a player meets it, with the scripted downloader library
// behind the launcher manager.
class GameAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void installFailsOffersRetryThenPlays();
    void installedGameIsUpdatedWhenTheWindowOpens();

private:
    QQuickWindow *openMainWindow();
    QQuickItem *footer() const;
    QString buttonText() const;
    void clickActionButton();

    QTemporaryDir _workFolder;
    QQmlEngine *_engine = nullptr;
    QScopedPointer<QQuickWindow> _window;
};

void GameAreaTest::initTestCase()
{
    QVERIFY(_workFolder.isValid());
    // Makes the temporary folder the working directory, so relative paths used during the run
    // resolve inside it.
    QVERIFY(QDir::setCurrent(_workFolder.path()));
    // The game path is set before any window opens, which is why pressing Install starts the job
    // at once.
    Quillon::Settings::instance().setGamePath(_workFolder.filePath(QStringLiteral("Orv Game")));
    _engine = new QQmlEngine(this);
    // Registration has to come before openMainWindow creates the component, or the names
    // MainWindow.qml uses would not resolve.
    registerContextProperties(_engine->rootContext());
    registerQmlTypes();
    // Loaded as the launcher loads it once its first window is drawn.
    QSignalSpy loaded(&WonderLoader::instance(), &WonderLoader::libraryLoaded);
    WonderLoader::instance().loadLibrary();
    // Fails the whole case if the library does not report loaded within 10 s.
    QVERIFY(loaded.wait(10000));
}

void GameAreaTest::cleanup()
{
    // Runs after each function; deleting the window makes the next openMainWindow build a fresh
    // one, so its on-open behaviour runs again.
    _window.reset();
}

QQuickWindow *GameAreaTest::openMainWindow()
{
    // The path comes from ORV_SOURCE_DIR; if that variable is empty, the URL points at
    // /runtime/... and creation fails.
    QQmlComponent component(_engine, QUrl::fromLocalFile(qEnvironmentVariable("ORV_SOURCE_DIR")
                                                         + QStringLiteral("/runtime/qml/MainWindow/MainWindow.qml")));
    // qobject_cast yields null when creation failed or the root is not a QQuickWindow; the error
    // is logged and the caller's QVERIFY fails.
    _window.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!_window)
        qWarning() << component.errorString();
    return _window.data();
}

QQuickItem *GameAreaTest::footer() const
{
    // Null if no child carries the objectName gameFooter.
    return _window->findChild<QQuickItem *>(QStringLiteral("gameFooter"));
}

QString GameAreaTest::buttonText() const
{
    return footer()->property("actionButton").value<QQuickItem *>()->property("text").toString();
}

void GameAreaTest::clickActionButton()
{
    QQuickItem *button = footer()->property("actionButton").value<QQuickItem *>();
    // mouseClick takes window coordinates, so the button's centre is mapped to the scene: a 120×40
    // button at scene (300,500) is clicked at (360,520).
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(_window.data(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void GameAreaTest::installFailsOffersRetryThenPlays()
{
    LauncherManager &manager = LauncherManager::instance();
    QVERIFY(!manager.gameInstalled());
    QVERIFY(openMainWindow());
    QVERIFY(QTest::qWaitForWindowExposed(_window.data()));
    QVERIFY(footer());
    QCOMPARE(buttonText(), QStringLiteral("Install"));
    fake_dl_reset();

    // The folder was chosen before, so the install starts at once.
    clickActionButton();
    // fake_dl_calls returns the recorded calls as text; the first space-separated word is the call
    // name, without its arguments.
    QCOMPARE(QString::fromUtf8(fake_dl_calls()).section(QLatin1Char(' '), 0, 0), QStringLiteral("start_update"));
    QTRY_COMPARE(buttonText(), QStringLiteral("Installing\u2026"));

    fake_dl_report_progress(50, 200, 10);
    // 50 of 200 is shown as 25 percent.
    QTRY_COMPARE(footer()->property("progress").toInt(), 25);

    QSignalSpy failed(&manager, &LauncherManager::loadingFailed);
    fake_dl_report_error("Content server unreachable");
    QVERIFY(failed.wait());
    QTRY_COMPARE(buttonText(), QStringLiteral("Retry"));
    QCOMPARE(footer()->property("errorText").toString(), QStringLiteral("Content server unreachable"));
    QCOMPARE(footer()->property("errorTitle").toString(), QStringLiteral("Installation failed"));

    fake_dl_reset();
    clickActionButton();
    QCOMPARE(QString::fromUtf8(fake_dl_calls()).section(QLatin1Char(' '), 0, 0), QStringLiteral("start_update"));
    // The previous error text is cleared once the retry has started.
    QTRY_COMPARE(footer()->property("errorText").toString(), QString());

    QSignalSpy finished(&manager, &LauncherManager::loadingFinished);
    fake_dl_report_finished();
    QVERIFY(finished.wait());
    QTRY_COMPARE(buttonText(), QStringLiteral("Play"));

    // The client is not really there: the launcher stays and offers the repair.
    QSignalSpy startFailed(&manager, &LauncherManager::gameStartFailed);
    // The game folder has no real client, so startGame fails; the signal is counted right away,
    // with no wait, so it is emitted during the click.
    clickActionButton();
    QCOMPARE(startFailed.count(), 1);
    QTRY_COMPARE(buttonText(), QStringLiteral("Repair"));
    QCOMPARE(footer()->property("errorTitle").toString(), QStringLiteral("The game could not be started"));
    fake_dl_reset();
    clickActionButton();
    QCOMPARE(QString::fromUtf8(fake_dl_calls()).section(QLatin1Char(' '), 0, 0), QStringLiteral("start_repair"));
    QTRY_COMPARE(buttonText(), QStringLiteral("Repairing\u2026"));
    fake_dl_report_finished();
    // The same spy is reused; wait() returns on a new emission after the earlier one.
    QVERIFY(finished.wait());
    QTRY_COMPARE(buttonText(), QStringLiteral("Play"));
}

void GameAreaTest::installedGameIsUpdatedWhenTheWindowOpens()
{
    // Run on its own, this function installs the game first, as the earlier ones do.
    if (!LauncherManager::instance().gameInstalled()) {
        QSignalSpy installed(&LauncherManager::instance(), &LauncherManager::loadingFinished);
        LauncherManager::instance().startLoad(false);
        fake_dl_report_finished();
        QVERIFY(installed.wait());
    }
    QVERIFY(LauncherManager::instance().gameInstalled());
    fake_dl_reset();
    QVERIFY(openMainWindow());

    // With the game installed, merely opening the window starts an update, with no click.
    QCOMPARE(QString::fromUtf8(fake_dl_calls()).section(QLatin1Char(' '), 0, 0), QStringLiteral("start_update"));
    QCOMPARE(buttonText(), QStringLiteral("Updating\u2026"));
    QSignalSpy finished(&LauncherManager::instance(), &LauncherManager::loadingFinished);
    fake_dl_report_finished();
    QVERIFY(finished.wait());
    QTRY_COMPARE(buttonText(), QStringLiteral("Play"));
}

QTEST_MAIN(GameAreaTest)
#include "GameArea_test.moc"
