#include "ui/WindowController.h"

#include "platform/WindowFront.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickWindow>
#include <QUrl>

#include <memory>

namespace {
const QString loginWindowFile = QStringLiteral("qml/LoginWindow/LoginWindow.qml");
const QString updateWindowFile = QStringLiteral("qml/LauncherUpdateWindow/LauncherUpdateWindow.qml");
const QString mainWindowFile = QStringLiteral("qml/MainWindow/MainWindow.qml");

// Qt ends the event loop when the last visible window closes. A switch closes the old window
// before the new one exists, so quitting is held off for that moment only: closing the last
// window in any other way (exit, the title bar) still ends the program.
class QuitOnLastWindowClosedPause
{
public:
    QuitOnLastWindowClosedPause()
        : _previous(QGuiApplication::quitOnLastWindowClosed())
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    ~QuitOnLastWindowClosedPause() { QGuiApplication::setQuitOnLastWindowClosed(_previous); }
    QuitOnLastWindowClosedPause(const QuitOnLastWindowClosedPause &) = delete;
    QuitOnLastWindowClosedPause &operator=(const QuitOnLastWindowClosedPause &) = delete;

private:
    const bool _previous;
};
}

WindowController &WindowController::instance()
{
    static WindowController controller;
    return controller;
}

WindowController::WindowController(QObject *parent)
    : QObject(parent)
{
}

void WindowController::setEngine(QQmlEngine *engine)
{
    _engine = engine;
}

QQuickWindow *WindowController::currentWindow() const
{
    return _window;
}

void WindowController::openStartWindow()
{
    const QByteArray requested = qgetenv("ORV_UI_START_WINDOW");
    if (requested == "login")
        openLoginWindow();
    else if (requested == "main")
        openMainWindow();
    else
        openUpdateWindow();
}

void WindowController::openLoginWindow()
{
    loadWindow(loginWindowFile);
}

void WindowController::openUpdateWindow()
{
    loadWindow(updateWindowFile);
}

void WindowController::openMainWindow()
{
    loadWindow(mainWindowFile);
}

void WindowController::exit()
{
    releaseCurrentWindow();
}

void WindowController::move2top()
{
    if (!_window || platform::bringWindowToFront(_window->winId()))
        return;
    if (_window->windowStates() & Qt::WindowMinimized)
        _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
    _window->raise();
    _window->requestActivate();
}

void WindowController::releaseCurrentWindow()
{
    if (!_window)
        return;
    _window->close();
    _window->deleteLater();
    _window = nullptr;
}

// The first frame of a window is announced, and a window that declares "firstFrameShown" learns
// of it too, so that work (the network layer's start-up) can wait until the player sees the
// window. The frame is reported from the render thread: both happen on the window's own thread.
void WindowController::reportFirstFrame(QQuickWindow *window)
{
    const bool declared = window->metaObject()->indexOfProperty("firstFrameShown") >= 0;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QQuickWindow::frameSwapped, window, [this, window, declared, connection] {
        disconnect(*connection);
        if (declared)
            window->setProperty("firstFrameShown", true);
        emit firstFrameShown();
    }, Qt::QueuedConnection);
}

void WindowController::loadWindow(const QString &fileName)
{
    qDebug() << "Create file:" << fileName;
    {
        const QuitOnLastWindowClosedPause pause;
        releaseCurrentWindow();
    }
    if (_otherRootObject)
        _otherRootObject->deleteLater();

    auto *component = new QQmlComponent(_engine);
    connect(component, &QQmlComponent::statusChanged, this,
            [this, component](QQmlComponent::Status status) { onStatusChanged(component, status); },
            Qt::DirectConnection);
    component->loadUrl(QUrl(fileName));
}

void WindowController::onStatusChanged(QQmlComponent *component, QQmlComponent::Status status)
{
    if (status == QQmlComponent::Ready) {
        QObject *root = component->create();
        _window = qobject_cast<QQuickWindow *>(root);
        if (_window)
            reportFirstFrame(_window);
        if (!_window && root) {
            root->setParent(this);
            _otherRootObject = root;
        }
    } else if (status == QQmlComponent::Error) {
        qInfo() << "Loading window failed!";
        qInfo() << "Errors:";
        const QList<QQmlError> errors = component->errors();
        for (const QQmlError &error : errors)
            qInfo() << error.toString();
    }
    // A component that is still loading (a remote file) reports again when it is done.
    if (status != QQmlComponent::Loading)
        component->deleteLater();
}
