#pragma once

#include <QQmlPropertyMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class QObject;
class QQmlEngine;
class QQuickWindow;

// The launcher's windows as a player gets them: run from a copy of the runtime folder with
// the compiled translations and the interface fonts, with the launcher's context properties,
// through the window controller. For tests that look at what is on the screen.
class LauncherUiFixture
{
public:
    LauncherUiFixture();
    ~LauncherUiFixture();

    // Copies the folders and makes the copy the working folder; an empty result means ready.
    QString stage();
    // A fresh engine for the next window (the previous window and engine go first).
    void startEngine();
    void stopEngine();

    // "update", "login" or "main" through the window controller, or "messageBox" and
    // "crashReporter" from their files; null when it does not show.
    QQuickWindow *open(const QString &window);

    // The thirteen interface language codes, in the order of the language table.
    static QStringList languageCodes();
    // A window's object whose objectName is the given one.
    static QObject *find(QQuickWindow *window, const QString &objectName);
    // Opens the window's popup (panel, dialog) of that objectName and waits until it is open.
    static bool openPopup(QQuickWindow *window, const QString &objectName);
    // The window sizes of the style file: "size" or "minimumSize" of a window key.
    static QSize styleSize(const QString &window, const QString &which);

private:
    QTemporaryDir _folder;
    QString _previousFolder;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QObject> _ownWindow;
    QQmlPropertyMap _crashReport;
};
