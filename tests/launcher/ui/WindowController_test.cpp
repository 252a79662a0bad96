/*
 * Tests WindowController, which loads the login, update and main windows from QML files through an
 * engine and keeps one current window. init writes three small Window files into a fresh temporary
 * folder, points the engine's base URL at that folder and hands the engine to a new controller.
 * cleanup exits, delivers deferred deletes, then destroys controller, engine and folder in that
 * order. A window that is replaced or exited is hidden at once but deleted only later, so tests
 * call processDeferredDeletes before checking that a QPointer has become null. Each test reaches
 * its case by rewriting the QML files.
 */
#include "ui/WindowController.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const char *const loginFile = "qml/LoginWindow/LoginWindow.qml";
const char *const updateFile = "qml/LauncherUpdateWindow/LauncherUpdateWindow.qml";
const char *const mainFile = "qml/MainWindow/MainWindow.qml";

// Builds a visible 200x100 Window whose title shows which file was loaded, e.g.
// windowSource("main") gives a window titled "main".
QByteArray windowSource(const char *title)
{
    return QByteArray("import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow { width: 200; height: 100; visible: true; title: \"")
           + title + "\" }\n";
}

using OpenMethod = void (WindowController::*)();
}
// Registering the member-pointer type lets QTest data rows carry which open method a row calls.
Q_DECLARE_METATYPE(OpenMethod)

// Window files are small QML files written into a temporary application folder, which is
// the engine's base address as the working folder is in the launcher.
class WindowControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWindowFromItsFile_data();
    void opensWindowFromItsFile();
    void reopeningShownWindowCreatesAFreshOne();
    void exitAndMove2topWithoutWindowDoNothing();
    void exitClosesAndDeletesWindow();
    void move2topActivatesWindow();
    void rootObjectThatIsNotAWindow();
    void failedLoadThenWorkingLoad();
    void switchKeepsEventLoopAndExitEndsIt();
    void firstFrameIsReported();

private:
    void writeFile(const char *relativePath, const QByteArray &content);
    void processDeferredDeletes();

    std::unique_ptr<QTemporaryDir> _folder;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<WindowController> _controller;
};

void WindowControllerTest::init()
{
    _folder = std::make_unique<QTemporaryDir>();
    writeFile(loginFile, windowSource("login"));
    writeFile(updateFile, windowSource("update"));
    writeFile(mainFile, windowSource("main"));
    _engine = std::make_unique<QQmlEngine>();
    // The trailing slash makes the folder a directory address, so relative paths such as
    // qml/MainWindow/MainWindow.qml resolve inside the folder and not beside it.
    _engine->setBaseUrl(QUrl::fromLocalFile(_folder->path() + QLatin1Char('/')));
    _controller = std::make_unique<WindowController>();
    // Every test opens windows after this, so each controller has an engine before its first open
    // call.
    _controller->setEngine(_engine.get());
}

void WindowControllerTest::cleanup()
{
    if (_controller)
        _controller->exit();
    processDeferredDeletes();
    // The controller goes before the engine it was given, and the folder goes last, once nothing
    // can load from it.
    _controller.reset();
    _engine.reset();
    _folder.reset();
}

void WindowControllerTest::writeFile(const char *relativePath, const QByteArray &content)
{
    const QString path = _folder->filePath(QLatin1String(relativePath));
    // mkpath creates the nested qml/... folders; QVERIFY inside this helper returns only from the
    // helper, so a failure is recorded but the calling test carries on.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void WindowControllerTest::processDeferredDeletes()
{
    // deleteLater only queues a DeferredDelete event; sending those events here runs the deletions
    // at once without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowControllerTest::opensWindowFromItsFile_data()
{
    QTest::addColumn<OpenMethod>("open");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("login") << &WindowController::openLoginWindow << loginFile << "login";
    QTest::newRow("update") << &WindowController::openUpdateWindow << updateFile << "update";
    QTest::newRow("main") << &WindowController::openMainWindow << mainFile << "main";
}

void WindowControllerTest::opensWindowFromItsFile()
{
    QFETCH(OpenMethod, open);
    QFETCH(QString, file);
    QFETCH(QString, title);
    // The controller logs the file it creates at debug level; ignoring the exact line hides it,
    // and the row fails if the line never comes.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Create file: \"%1\"").arg(file)));
    (_controller.get()->*open)();
    QQuickWindow *window = _controller->currentWindow();
    QVERIFY(window);
    QCOMPARE(window->title(), title);
    QVERIFY(window->isVisible());
}

void WindowControllerTest::reopeningShownWindowCreatesAFreshOne()
{
    _controller->openMainWindow();
    QPointer<QQuickWindow> first = _controller->currentWindow();
    QVERIFY(first);
    // A changed file shows that the window is created anew, not reused.
    writeFile(mainFile, windowSource("main again"));
    // Without clearing the cache the engine could reuse the compiled component, and the title
    // check could not tell a fresh load from the old one.
    _engine->clearComponentCache();

    _controller->openMainWindow();
    QQuickWindow *second = _controller->currentWindow();
    QVERIFY(second);
    QVERIFY(second != first);
    QCOMPARE(second->title(), QStringLiteral("main again"));
    // The first window is already hidden but still alive until deferred deletes run.
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    processDeferredDeletes();
    QVERIFY(!first);
    QVERIFY(second->isVisible());
}

void WindowControllerTest::exitAndMove2topWithoutWindowDoNothing()
{
    _controller->exit();
    _controller->move2top();
    QVERIFY(!_controller->currentWindow());

    _controller->openLoginWindow();
    _controller->exit();
    // A second exit, after the window is gone, must do nothing.
    _controller->exit();
    _controller->move2top();
    QVERIFY(!_controller->currentWindow());
}

void WindowControllerTest::exitClosesAndDeletesWindow()
{
    _controller->openUpdateWindow();
    QPointer<QQuickWindow> window = _controller->currentWindow();
    QVERIFY(window);
    _controller->exit();
    QVERIFY(!_controller->currentWindow());
    QVERIFY(window && !window->isVisible());
    processDeferredDeletes();
    QVERIFY(!window);
}

void WindowControllerTest::move2topActivatesWindow()
{
    _controller->openLoginWindow();
    QQuickWindow *login = _controller->currentWindow();
    QVERIFY(login);
    // Another window takes the focus; move2top brings the launcher's back.
    QWindow other;
    other.resize(50, 50);
    other.show();
    other.requestActivate();
    // Activation arrives from the window system later, so QTRY_VERIFY keeps processing events and
    // polls until it holds or times out.
    QTRY_VERIFY(other.isActive());
    login->showMinimized();

    _controller->move2top();
    // move2top must clear the minimized state as well as take back the focus.
    QVERIFY(!(login->windowStates() & Qt::WindowMinimized));
    QTRY_VERIFY(login->isActive());
}

void WindowControllerTest::rootObjectThatIsNotAWindow()
{
    // The main file's root is a plain Item, so loading it yields no QQuickWindow.
    writeFile(mainFile, "import QtQuick 2.15\nItem { objectName: \"plainItem\" }\n");
    _controller->openLoginWindow();
    QPointer<QQuickWindow> login = _controller->currentWindow();

    _controller->openMainWindow();
    QVERIFY(!_controller->currentWindow());
    // The created Item gives no current window, yet it stays alive as a child of the controller
    // and is found by its objectName.
    QVERIFY(_controller->findChild<QObject *>(QStringLiteral("plainItem")));
    processDeferredDeletes();
    // The login window was still replaced and deleted.
    QVERIFY(!login);
    _controller->exit();
    _controller->move2top();
    // exit and move2top act only on a current window, so they leave the plain object in place.
    QVERIFY(_controller->findChild<QObject *>(QStringLiteral("plainItem")));

    // The next window replaces the plain object as well.
    _controller->openUpdateWindow();
    QVERIFY(_controller->currentWindow());
    processDeferredDeletes();
    // Opening a real window deletes the plain object as well, once deferred deletes run.
    QVERIFY(!_controller->findChild<QObject *>(QStringLiteral("plainItem")));
}

void WindowControllerTest::failedLoadThenWorkingLoad()
{
    // "width: " with no value is a syntax error, so the main component fails to load.
    writeFile(mainFile, "import QtQuick 2.15\nItem { width: }\n");
    _controller->openLoginWindow();
    QPointer<QQuickWindow> login = _controller->currentWindow();
    QVERIFY(login);

    QTest::ignoreMessage(QtInfoMsg, "Loading window failed!");
    QTest::ignoreMessage(QtInfoMsg, "Errors:");
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("MainWindow\\.qml:2")));
    _controller->openMainWindow();
    QVERIFY(!_controller->currentWindow());
    // A failed load still hides the previous window and leaves no current one.
    QVERIFY(login && !login->isVisible());

    // With the file removed and the cache cleared, the next login load fails because the file is
    // missing.
    QFile::remove(_folder->filePath(QLatin1String(loginFile)));
    _engine->clearComponentCache();
    QTest::ignoreMessage(QtInfoMsg, "Loading window failed!");
    QTest::ignoreMessage(QtInfoMsg, "Errors:");
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("LoginWindow\\.qml.*No such file")));
    _controller->openLoginWindow();
    QVERIFY(!_controller->currentWindow());

    _controller->openUpdateWindow();
    QVERIFY(_controller->currentWindow());
    QCOMPARE(_controller->currentWindow()->title(), QStringLiteral("update"));
    processDeferredDeletes();
    // A successful open after two failures also deletes the login window hidden by the first
    // failure.
    QVERIFY(!login);
}

// Qt quits when the last visible window closes; a switch closes the old window before the
// new one exists and must not end the run, while exit must.
void WindowControllerTest::switchKeepsEventLoopAndExitEndsIt()
{
    // The test only means something while the application quits on its last closed window.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    // A window may show itself a moment after it is created (after a check of its own).
    writeFile(loginFile, "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                         "Window { id: w; title: \"login\"; width: 200; height: 100\n"
                         "  Timer { interval: 50; running: true; onTriggered: w.visible = true } }\n");
    _controller->openUpdateWindow();

    QString seenAfterSwitches;
    bool exitCalled = false;
    QObject steps; // ends the pending steps when the loop ends early
    QTimer::singleShot(0, &steps, [this] { _controller->openLoginWindow(); });
    QTimer::singleShot(200, &steps, [this] { _controller->openMainWindow(); });
    QTimer::singleShot(350, &steps, [&] {
        // Read at 350 ms, after the switch to main at 200 ms; with no current window the title is
        // empty and the comparison fails.
        seenAfterSwitches = _controller->currentWindow() ? _controller->currentWindow()->title() : QString();
        exitCalled = true;
        _controller->exit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    // If the loop never ends through exit, the guard quits it after 5000 ms.
    connect(&guard, &QTimer::timeout, qApp, &QCoreApplication::quit);
    guard.start(5000);
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    QGuiApplication::exec();

    // A guard that is still running shows that exec returned through exit and not through the
    // timeout.
    QVERIFY(guard.isActive());
    QVERIFY(exitCalled);
    QCOMPARE(seenAfterSwitches, QStringLiteral("main"));
    // The application's quit setting must be the same after the run as before it.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    // exit closing the last window must emit lastWindowClosed at least once.
    QVERIFY(lastWindowClosed.count() >= 1);
}

void WindowControllerTest::firstFrameIsReported()
{
    // A window may wait for its first frame before it starts slower work.
    writeFile(loginFile, "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                         "Window { width: 200; height: 100; visible: true; property bool firstFrameShown: false }\n");
    QSignalSpy shown(_controller.get(), &WindowController::firstFrameShown);
    _controller->openLoginWindow();
    QQuickWindow *window = _controller->currentWindow();
    QVERIFY(window);
    // wait returns true once the signal arrives, waiting up to five seconds by default.
    QVERIFY(shown.wait());
    // The controller also sets the window's own firstFrameShown property, which the QML can bind
    // to.
    QVERIFY(window->property("firstFrameShown").toBool());
    // Once per window.
    window->update();
    // A repaint causes a later frame, which must not emit again; 300 ms gives that frame time to
    // arrive.
    QVERIFY(!shown.wait(300));
    QCOMPARE(shown.count(), 1);
}

QTEST_MAIN(WindowControllerTest)
#include "WindowController_test.moc"
