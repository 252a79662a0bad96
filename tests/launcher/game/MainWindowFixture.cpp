/*
 * Drives the real MainWindow.qml for tests. setUp() moves the process into a throw-away user and
 * makes that user's work folder the current directory. open() then builds one QQmlEngine on first
 * use and creates and exposes the window. The helpers find items by object name, read or click the
 * footer's action button and invoke QML functions. footer(), child(), buttonText() and
 * clickActionButton() dereference the window, so they need a successful open(). startCalls() reads
 * the fake downloader's call log rather than the window.
 */
#include "MainWindowFixture.h"

#include "FakeDownloader.h"
#include "startup/QmlRegistration.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

bool MainWindowFixture::setUp()
{
    if (!_user.isValid())
        return false;
    _user.applyToCurrentProcess();
    // The result of mkpath is not checked here; if the folder is missing, setCurrent() below
    // returns false and setUp() fails.
    QDir().mkpath(_user.path(QStringLiteral("work")));
    if (!QDir::setCurrent(_user.path(QStringLiteral("work"))))
        return false;
    // Closing the window is part of what the tests look at; the test goes on after it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return true;
}

MainWindowFixture::~MainWindowFixture()
{
    // The window is deleted before the engine that created it.
    close();
    delete _engine;
}

QString MainWindowFixture::workPath(const QString &relative) const
{
    return _user.path(QStringLiteral("work/") + relative);
}

QQuickWindow *MainWindowFixture::open()
{
    // Created on the first window, so a test can prepare the settings the launcher starts from.
    if (!_engine) {
        // Context properties and QML types are registered once per fixture, before any component
        // is compiled against this engine.
        _engine = new QQmlEngine;
        registerContextProperties(_engine->rootContext());
        registerQmlTypes();
    }
    QQmlComponent component(_engine, QUrl::fromLocalFile(qEnvironmentVariable("ORV_SOURCE_DIR")
                                                         + QStringLiteral("/runtime/qml/MainWindow/MainWindow.qml")));
    // The result is null both when creation fails and when the root object is not a QQuickWindow;
    // either way the errors are printed and null is returned.
    _window = qobject_cast<QQuickWindow *>(component.create());
    if (!_window) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // Returning only once the window is exposed lets a test use item geometry and send clicks
    // right away.
    if (!QTest::qWaitForWindowExposed(_window.data()))
        return nullptr;
    return _window.data();
}

void MainWindowFixture::close()
{
    // The QPointer turns null once the window is gone, so a second close(), or the destructor
    // after close(), deletes nothing.
    delete _window.data();
}

QQuickItem *MainWindowFixture::footer() const
{
    return _window->findChild<QQuickItem *>(QStringLiteral("gameFooter"));
}

QObject *MainWindowFixture::child(const QString &objectName) const
{
    return _window->findChild<QObject *>(objectName);
}

QString MainWindowFixture::buttonText() const
{
    // actionButton is a footer property holding the button item; its text is what tests compare,
    // such as Play or Install.
    return footer()->property("actionButton").value<QQuickItem *>()->property("text").toString();
}

void MainWindowFixture::clickActionButton()
{
    QQuickItem *button = footer()->property("actionButton").value<QQuickItem *>();
    // The click goes to the button's centre in scene coordinates, so it reaches whatever item lies
    // on top there, as a real mouse click would.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(_window.data(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QVariant MainWindowFixture::call(const char *function, const QVariant &argument)
{
    QVariant result;
    // An invalid QVariant means no argument, so a QML function taking none is called with the
    // matching signature; the result stays invalid if the call fails.
    if (argument.isValid())
        QMetaObject::invokeMethod(_window.data(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(_window.data(), function, Q_RETURN_ARG(QVariant, result));
    return result;
}

QStringList MainWindowFixture::startCalls()
{
    QStringList starts;
    // The fake's log is one space-separated string; each start_ entry contributes the rest of its
    // name, for example start_repair gives repair.
    for (const QString &call : QString::fromUtf8(fake_dl_calls()).split(QLatin1Char(' '))) {
        if (call.startsWith(QLatin1String("start_")))
            starts << call.mid(6);
    }
    return starts;
}
