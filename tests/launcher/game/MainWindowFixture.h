#pragma once

#include "IsolatedUserEnvironment.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

class QQmlEngine;

// The real main window in a throw-away user and working folder, with the scripted
// downloader library behind the launcher manager.
class MainWindowFixture
{
public:
    // A throw-away user and working folder; the launcher manager is created by the first open().
    bool setUp();
    ~MainWindowFixture();
    QQuickWindow *open();
    void close();

    QQuickWindow *window() const { return _window.data(); }
    QString workPath(const QString &relative) const;
    QQuickItem *footer() const;
    QObject *child(const QString &objectName) const;
    QString buttonText() const;
    void clickActionButton();
    // Calls a function of the window's QML (startAction, saveSettings, ...).
    QVariant call(const char *function, const QVariant &argument = QVariant());
    // The kinds of the start calls the library received since the last fake_dl_reset().
    static QStringList startCalls();

private:
    IsolatedUserEnvironment _user;
    QQmlEngine *_engine = nullptr;
    QPointer<QQuickWindow> _window;
};
