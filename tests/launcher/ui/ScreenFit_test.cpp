#include "LauncherUiFixture.h"
#include "WindowInspector.h"

#include "services/Settings.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

namespace {
// Remembers where each window was when it was first shown.
class ShowWatcher : public QObject
{
public:
    QRect firstShown(QWindow *window) const { return _firstShown.value(window); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(object);
        if (window && event->type() == QEvent::Show && !_firstShown.contains(window))
            _firstShown.insert(window, window->geometry());
        return false;
    }

private:
    QHash<QWindow *, QRect> _firstShown;
};
}

// The windows on a player's screen, as set up by screen_fit_under_xvfb.sh: a screen of a
// given size, a scale factor and a taskbar (the X work area). Each window lies inside the
// available area from the moment it is shown, and every control in it can be reached.
class ScreenFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowLiesOnTheScreen_data();
    void windowLiesOnTheScreen();
    void focusBringsControlsIntoView_data();
    void focusBringsControlsIntoView();
    void mainWindowComesBackWhereItWasLeft();
    void savedPlaceOffTheScreensIsIgnored();
    void mainWindowComesBackMaximised_data();
    void mainWindowComesBackMaximised();

private:
    QQuickWindow *openWithoutSavedPlace(const QString &window);

    LauncherUiFixture _ui;
    ShowWatcher _watcher;
};

void ScreenFitTest::initTestCase()
{
    const QString error = _ui.stage();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QGuiApplication::instance()->installEventFilter(&_watcher);
    const QScreen *screen = QGuiApplication::primaryScreen();
    qInfo() << "screen" << screen->geometry() << "available" << screen->availableGeometry() << "scale"
            << screen->devicePixelRatio();
    QVERIFY2(screen->availableGeometry() != screen->geometry() || qEnvironmentVariableIsSet("ORV_NO_TASKBAR"),
             "the X work area (the taskbar) was not set");
}

void ScreenFitTest::cleanup()
{
    _ui.stopEngine();
}

QQuickWindow *ScreenFitTest::openWithoutSavedPlace(const QString &window)
{
    Quillon::Settings::instance().setMainWindowGeometry(QRect());
    Quillon::Settings::instance().setMainWindowMaximized(false);
    _ui.startEngine();
    return _ui.open(window);
}

void ScreenFitTest::windowLiesOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::newRow("update") << "update" << "";
    QTest::newRow("login") << "login" << "";
    QTest::newRow("main") << "main" << "";
    QTest::newRow("settings panel") << "main" << "settingsPanel";
    QTest::newRow("install dialog") << "main" << "installDialog";
    QTest::newRow("message box") << "messageBox" << "";
    QTest::newRow("crash reporter") << "crashReporter" << "";
}

void ScreenFitTest::windowLiesOnTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QQuickWindow *shown = openWithoutSavedPlace(window);
    QVERIFY(shown);
    const QRect available = shown->screen()->availableGeometry();
    QVERIFY2(available.contains(_watcher.firstShown(shown)),
             qPrintable(QStringLiteral("first shown at %1,%2 %3x%4").arg(_watcher.firstShown(shown).x()).arg(_watcher.firstShown(shown).y())
                            .arg(_watcher.firstShown(shown).width()).arg(_watcher.firstShown(shown).height())));
    QVERIFY2(available.contains(shown->frameGeometry()),
             qPrintable(QStringLiteral("window at %1,%2 %3x%4 on %5x%6").arg(shown->x()).arg(shown->y()).arg(shown->width())
                            .arg(shown->height()).arg(available.width()).arg(available.height())));
    QVERIFY(shown->minimumWidth() <= available.width() && shown->minimumHeight() <= available.height());
    QVERIFY(panel.isEmpty() || LauncherUiFixture::openPopup(shown, panel));
    // At the size it opens with and at the smallest the player can make it.
    for (const QSize size : {shown->size(), shown->minimumSize()}) {
        shown->resize(size);
        // The X server answers a resize in its own time; the layout follows in the next frame.
        QTRY_COMPARE(shown->size(), size);
        QTest::qWait(100);
        const QStringList faults = WindowInspector::unreachableControls(shown) + WindowInspector::clippedTexts(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1x%2\n").arg(size.width()).arg(size.height()) + faults.join(QLatin1Char('\n'))));
    }
}

void ScreenFitTest::focusBringsControlsIntoView_data()
{
    windowLiesOnTheScreen_data();
}

// Tab reaches a control in a scrolling area that is out of view: the area scrolls it into view.
void ScreenFitTest::focusBringsControlsIntoView()
{
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QQuickWindow *shown = openWithoutSavedPlace(window);
    QVERIFY(shown);
    shown->resize(shown->minimumSize());
    QTRY_COMPARE(shown->size(), shown->minimumSize());
    QVERIFY(panel.isEmpty() || LauncherUiFixture::openPopup(shown, panel));
    QTest::qWait(100);
    int checked = 0;
    const QList<QQuickItem *> items = shown->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        if (!WindowInspector::isInteractive(item) || !(item->activeFocusOnTab() || (item->property("focusPolicy").toInt() & Qt::TabFocus) != 0))
            continue;
        QQuickItem *area = item->parentItem();
        while (area && !area->inherits("QQuickFlickable"))
            area = area->parentItem();
        if (!area || !area->isVisible())
            continue;
        item->forceActiveFocus(Qt::TabFocusReason);
        const QRectF view = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        QTRY_VERIFY2(view.adjusted(-1, -1, 1, 1).contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))),
                     qPrintable(item->property("text").toString() + QLatin1Char(' ') + item->metaObject()->className()));
        ++checked;
    }
    if (checked == 0)
        QSKIP("no control in a scrolling area");
}

void ScreenFitTest::mainWindowComesBackWhereItWasLeft()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    _ui.startEngine();
    QQuickWindow *first = _ui.open(QStringLiteral("main"));
    QVERIFY(first);
    const QRect moved(available.x() + 7, available.y() + 11, first->minimumWidth() + 3, first->minimumHeight() + 1);
    first->setGeometry(moved);
    QTRY_COMPARE(first->geometry(), moved);
    _ui.stopEngine();
    QCOMPARE(Quillon::Settings::instance().mainWindowGeometry(), moved);

    _ui.startEngine();
    QQuickWindow *second = _ui.open(QStringLiteral("main"));
    QVERIFY(second);
    QCOMPARE(second->geometry(), moved);
    QCOMPARE(_watcher.firstShown(second), moved);
}

void ScreenFitTest::savedPlaceOffTheScreensIsIgnored()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    Quillon::Settings::instance().setMainWindowGeometry(QRect(available.right() - 100, available.y(), 1000, 600));
    _ui.startEngine();
    QQuickWindow *shown = _ui.open(QStringLiteral("main"));
    QVERIFY(shown);
    QVERIFY(available.contains(shown->frameGeometry()));
    QVERIFY(qAbs(shown->geometry().center().x() - available.center().x()) <= 1);
}

void ScreenFitTest::mainWindowComesBackMaximised_data()
{
    QTest::addColumn<QString>("screenAtNextStart");  // empty: the one it was left on
    QTest::newRow("its screen") << QString();
    // Still maximised, on a screen that is there.
    QTest::newRow("its screen unplugged") << "DP-9";
}

// The platform restores a window's normal place when the player un-maximises it: the window
// keeps that place as its own geometry while maximised, and so does the settings file.
void ScreenFitTest::mainWindowComesBackMaximised()
{
    QFETCH(QString, screenAtNextStart);
    Quillon::Settings &settings = Quillon::Settings::instance();
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    // An X server without a window manager leaves the size of a maximised window as it was;
    // the offscreen platform fills the screen's available area itself.
    const bool fillsTheScreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    QQuickWindow *first = openWithoutSavedPlace(QStringLiteral("main"));
    QVERIFY(first);
    const QRect normal(available.x() + 5, available.y() + 9, first->minimumWidth() + 2, first->minimumHeight() + 4);
    first->setGeometry(normal);
    QTRY_COMPARE(settings.mainWindowGeometry(), normal);
    first->showMaximized();
    QTRY_VERIFY(settings.mainWindowMaximized());
    first->showNormal();
    QTRY_COMPARE(first->geometry(), normal);
    QVERIFY(!settings.mainWindowMaximized());
    // Left maximised: the window closes (or the launcher ends) while it fills the screen.
    first->showMaximized();
    if (fillsTheScreen)
        QTRY_COMPARE(first->frameGeometry(), available);
    QTest::qWait(600);
    _ui.stopEngine();
    QVERIFY(settings.mainWindowMaximized());
    QCOMPARE(settings.mainWindowScreen(), screen->name());
    QCOMPARE(settings.mainWindowGeometry(), normal);
    if (!screenAtNextStart.isEmpty())
        settings.setMainWindowMaximized(true, screenAtNextStart);

    _ui.startEngine();
    QQuickWindow *second = _ui.open(QStringLiteral("main"));
    QVERIFY(second);
    QCOMPARE(second->visibility(), QWindow::Maximized);
    QCOMPARE(second->screen(), screen);
    if (fillsTheScreen)
        QTRY_COMPARE(second->frameGeometry(), available);
    QTest::qWait(600);
    _ui.stopEngine();
    QVERIFY(settings.mainWindowMaximized());
    QCOMPARE(settings.mainWindowGeometry(), normal);
}

QTEST_MAIN(ScreenFitTest)
#include "ScreenFit_test.moc"
