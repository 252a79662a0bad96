#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>

class QQmlEngine;
class QQuickWindow;

// Shows exactly one of the three launcher windows at a time. Each open method replaces the
// current window by a fresh one created from its QML file beside the program; the QML files
// decide which window follows which.
class WindowController : public QObject
{
    Q_OBJECT
public:
    static WindowController &instance();

    explicit WindowController(QObject *parent = nullptr);

    void setEngine(QQmlEngine *engine);
    QQuickWindow *currentWindow() const;

    // The update window, unless ORV_UI_START_WINDOW names "login" or "main": the screenshot
    // script uses that to show windows that a real run reaches only through live services.
    void openStartWindow();

    Q_INVOKABLE void openLoginWindow();
    Q_INVOKABLE void openUpdateWindow();
    Q_INVOKABLE void openMainWindow();
    Q_INVOKABLE void exit();
    Q_INVOKABLE void move2top();

signals:
    // A window has shown its first frame (on the GUI thread): work the first picture need not
    // wait for can start.
    void firstFrameShown();

private:
    void loadWindow(const QString &fileName);
    void reportFirstFrame(QQuickWindow *window);
    void onStatusChanged(QQmlComponent *component, QQmlComponent::Status status);
    void releaseCurrentWindow();

    QQmlEngine *_engine = nullptr;
    QPointer<QQuickWindow> _window;
    // A root object that is not a window is kept alive (it may own windows of its own)
    // until the next window replaces it.
    QPointer<QObject> _otherRootObject;
};
