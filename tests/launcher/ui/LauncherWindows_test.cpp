/*
 * Runs the launcher's shipped QML windows the way the launcher runs them and checks what they show
 * and how they answer keys and clicks. initTestCase copies the runtime folder into a temporary
 * folder, makes the copy the working folder, loads the style and registers the QML types, then
 * installs a message handler that gathers warnings into qmlWarnings. init gives each test a fresh
 * engine with the launcher's context properties and hands it to the WindowController singleton.
 * cleanup closes the windows, delivers deferred deletions and only then drops the engine. Most
 * tests open a window through showWindow and fail on any warning collected meanwhile.
 */
#include "FolderCopy.h"
#include "game/LauncherManager.h"
#include "startup/QmlRegistration.h"
#include "ui/UIStyleManager.h"
#include "ui/WindowController.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

#include <memory>

namespace {
// Warning and critical messages seen since the last init; tests print them joined by newlines as
// the failure reason.
QStringList qmlWarnings;
// The handler that was in place before collectWarnings; cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

// Keeps warning and critical messages and then forwards every message, of any type, to
// previousHandler so the usual output still appears.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        qmlWarnings.append(message);
    previousHandler(type, context, message);
}

// Sends one key click per character using its Latin-1 code, so it suits plain ASCII texts such as
// the test login and password.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

using OpenMethod = void (WindowController::*)();

// Stands in for a compiled translation: every text comes back marked, or only the texts of
// one context (one window's translations) when a context is given.
class MarkingTranslator : public QTranslator
{
public:
    // With no context every text gets marked; with one, only texts of exactly that context.
    explicit MarkingTranslator(const char *onlyContext = nullptr) : _onlyContext(onlyContext) {}
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // An empty result counts as no translation for this context, so the lookup falls through
        // and the text stays as it is.
        if (!_onlyContext.isNull() && _onlyContext != context)
            return QString();
        // For example "Continue" comes back as "[Continue]"; tests look for the leading bracket to
        // see a fresh translation.
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
    // Overridden because no file is ever loaded into this translator, so the base class would
    // report it as empty.
    bool isEmpty() const override { return false; }

private:
    QByteArray _onlyContext;
};

// Depth first, gathers the text property of each visible Text-derived item; a hidden item is
// skipped together with all of its children.
QStringList visibleTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item->isVisible())
        return texts;
    // inherits also matches any subclass of QQuickText, not only plain Text items.
    if (item->inherits("QQuickText"))
        texts.append(item->property("text").toString());
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        texts += visibleTexts(child);
    return texts;
}
}
// Registers the pointer-to-member type so it can be used as a QTest data column and read back with
// QFETCH.
Q_DECLARE_METATYPE(OpenMethod)

// The windows shipped beside the program, run as the launcher runs them: from a copy of
// the runtime folder as working folder, with the launcher's context properties.
class LauncherWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void windowLoadsWithoutWarnings_data();
    void windowLoadsWithoutWarnings();
    void updateWindowMovesOnToLogin();
    void updateFailureButtonsAnswer_data();
    void updateFailureButtonsAnswer();
    void loginWindowWorksFromKeyboard();
    void mainWindowSettingsPanelFromKeyboard();
    void messageBoxClosesOnEnter();
    void textsFollowLanguageSwitch_data();
    void textsFollowLanguageSwitch();

private:
    // Opens a window through the given controller method and returns it only once it is exposed
    // and active, so key clicks reach it; null otherwise.
    QQuickWindow *showWindow(void (WindowController::*open)());

    // The working folder from before the copy, restored in cleanupTestCase.
    QString _previousFolder;
    // Holds the copy of the runtime folder for the whole run.
    QTemporaryDir _folder;
    // Made afresh in init and shared with WindowController, so it has to outlive every window
    // built from it.
    std::unique_ptr<QQmlEngine> _engine;
};

void LauncherWindowsTest::initTestCase()
{
    const QString runtime = qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime");
    // Checking for UIStyle.json gives a clear failure when ORV_SOURCE_DIR is unset or wrong.
    QVERIFY2(QFile::exists(runtime + QStringLiteral("/UIStyle.json")), "ORV_SOURCE_DIR must name the source tree");
    QVERIFY(FolderCopy::copy(runtime, _folder.path()));
    _previousFolder = QDir::currentPath();
    // The working folder changes before the style loads, so the relative name "UIStyle.json" and
    // the window files resolve inside the copy.
    QVERIFY(QDir::setCurrent(_folder.path()));
    UIStyleManager::instance().init(QStringLiteral("UIStyle.json"));
    registerQmlTypes();
    // An empty style map would mean the style file did not load.
    QVERIFY(!UIStyleManager::instance().style().toMap().isEmpty());
    // Installed once for the whole run; init clears the collected list before each test.
    previousHandler = qInstallMessageHandler(collectWarnings);
}

void LauncherWindowsTest::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    QDir::setCurrent(_previousFolder);
}

void LauncherWindowsTest::init()
{
    qmlWarnings.clear();
    _engine = std::make_unique<QQmlEngine>();
    registerContextProperties(_engine->rootContext());
    // The controller builds its windows in this engine, so the context properties must already be
    // registered before any open call.
    WindowController::instance().setEngine(_engine.get());
}

void LauncherWindowsTest::cleanup()
{
    // Closing first and then delivering deferred deletions lets the windows go while the engine
    // they were created in still exists.
    WindowController::instance().exit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _engine.reset();
}

QQuickWindow *LauncherWindowsTest::showWindow(void (WindowController::*open)())
{
    (WindowController::instance().*open)();
    QQuickWindow *window = WindowController::instance().currentWindow();
    // A window that is never created or never exposed yields null, so the caller's QVERIFY fails
    // instead of sending keys to nothing.
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void LauncherWindowsTest::windowLoadsWithoutWarnings_data()
{
    QTest::addColumn<OpenMethod>("open");
    QTest::newRow("update") << &WindowController::openUpdateWindow;
    QTest::newRow("login") << &WindowController::openLoginWindow;
    QTest::newRow("main") << &WindowController::openMainWindow;
}

void LauncherWindowsTest::windowLoadsWithoutWarnings()
{
    QFETCH(OpenMethod, open);
    QQuickWindow *window = showWindow(open);
    QVERIFY(window);
    // A short wait lets late bindings and loaders run, so their warnings also land in qmlWarnings.
    QTest::qWait(100);
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
    // Each window has a title of its own, with the product's name and no word from the code.
    QVERIFY(window->title().startsWith(QLatin1String("Orv Launcher")));
    // "Main" in a title would be a word taken from the code rather than the player's wording.
    QVERIFY2(!window->title().contains(QLatin1String("Main")), qPrintable(window->title()));
    QVERIFY(window->minimumWidth() > 0 && window->minimumHeight() > 0);
    // The shown size must respect the minimum size coming from the style.
    QVERIFY(window->width() >= window->minimumWidth() && window->height() >= window->minimumHeight());
}

void LauncherWindowsTest::updateWindowMovesOnToLogin()
{
    QQuickWindow *window = showWindow(&WindowController::openUpdateWindow);
    QVERIFY(window);
    const QString updateTitle = window->title();
    // The update window moves on by itself; this polls for up to 5000 ms until the current
    // window's title differs from the update title.
    QTRY_VERIFY_WITH_TIMEOUT(WindowController::instance().currentWindow()
                                 && WindowController::instance().currentWindow()->title() != updateTitle,
                             5000);
    // The next window is the login window, whose title contains "Sign in".
    QVERIFY(WindowController::instance().currentWindow()->title().contains(QLatin1String("Sign in")));
}

void LauncherWindowsTest::updateFailureButtonsAnswer_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("label");
    // Expected labels carry MarkingTranslator's brackets; the row's index is the button's position
    // among the actions' children.
    QTest::newRow("continue") << 0 << "[Continue]";
    QTest::newRow("try again") << 1 << "[Try again]";
    QTest::newRow("quit") << 2 << "[Quit]";
}

// The buttons of a failed update are made when it fails, from a file of their own; they keep
// the update window's translations and each does what it says.
void LauncherWindowsTest::updateFailureButtonsAnswer()
{
    QFETCH(int, button);
    QFETCH(QString, label);
    // Marks only texts of the update window's context, so brackets on the buttons show they are
    // translated in that window's context even though they come from another file.
    MarkingTranslator translator("LauncherUpdateWindow");
    QCoreApplication::installTranslator(&translator);
    QQuickWindow *window = showWindow(&WindowController::openUpdateWindow);
    QVERIFY(window);
    // Before any failure the actions must not exist yet.
    QVERIFY(!window->findChild<QQuickItem *>(QStringLiteral("updateFailureActions")));
    window->setProperty("failure", 1);
    QQuickItem *actions = nullptr;
    // Setting failure to 1 should make the window create the actions; QTRY_VERIFY polls until they
    // appear.
    QTRY_VERIFY(actions = window->findChild<QQuickItem *>(QStringLiteral("updateFailureActions")));
    // The translator lives on the stack, so it must be removed before the function ends; the
    // labels already read are kept.
    QCoreApplication::removeTranslator(&translator);
    const QList<QQuickItem *> buttons = actions->childItems();
    // Exactly three buttons: continue, try again and quit, in that order.
    QCOMPARE(buttons.size(), 3);
    QQuickItem *pressed = buttons.at(button);
    QCOMPARE(pressed->property("text").toString(), label);
    // Waits for layout so the click lands on a real area at the button's centre.
    QTRY_VERIFY(pressed->width() > 0);

    const QString updateTitle = window->title();
    // The button's centre is mapped into window coordinates for the click.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      pressed->mapToScene(QPointF(pressed->width() / 2, pressed->height() / 2)).toPoint());
    QQuickWindow *now = WindowController::instance().currentWindow();
    // Continue moves on to sign in, Try again stays on the same window with failure reset to -1,
    // Quit leaves no current window.
    if (button == 0) {
        QVERIFY(now && now->title() != updateTitle);
        QVERIFY(now->title().contains(QLatin1String("Sign in")));
    } else if (button == 1) {
        QCOMPARE(now, window);
        QCOMPARE(window->property("failure").toInt(), -1);
    } else {
        QVERIFY(!now);
    }
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

void LauncherWindowsTest::loginWindowWorksFromKeyboard()
{
    QQuickWindow *window = showWindow(&WindowController::openLoginWindow);
    QVERIFY(window);
    // The signature string must match the QML signal exactly, or the spy cannot connect.
    QSignalSpy signIn(window, SIGNAL(signInRequested(QString, QString, bool)));

    // The login field has the focus; Tab leads to the password, Return signs in.
    typeText(window, QStringLiteral("player"));
    QTest::keyClick(window, Qt::Key_Tab);
    typeText(window, QStringLiteral("secret"));
    QTest::keyClick(window, Qt::Key_Tab);
    // Space ticks the remember-me box; Shift+Tab brings focus back to the password field before
    // Return.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(signIn.count(), 1);
    // The signal carries login, password and the remember-me state, here true.
    QCOMPARE(signIn.at(0), (QVariantList{QStringLiteral("player"), QStringLiteral("secret"), true}));

    // A credentials failure with an empty detail must still produce an error text, and Escape must
    // clear it.
    window->setProperty("failure", QVariantMap{{QStringLiteral("kind"), QStringLiteral("credentials")},
                                               {QStringLiteral("detail"), QString()}});
    QVERIFY(!window->property("errorText").toString().isEmpty());
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(window->property("errorText").toString(), QString());
}

void LauncherWindowsTest::mainWindowSettingsPanelFromKeyboard()
{
    QQuickWindow *window = showWindow(&WindowController::openMainWindow);
    QVERIFY(window);
    QObject *panel = nullptr;
    // QML types get generated class names that begin with the type name, hence the prefix match;
    // the last match found is kept.
    for (QObject *child : window->findChildren<QObject *>()) {
        if (QByteArray(child->metaObject()->className()).startsWith("SettingsPanel"))
            panel = child;
    }
    QVERIFY(panel);
    // Ctrl+Comma is the shortcut that should open the settings panel.
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    QTRY_VERIFY(panel->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!panel->property("visible").toBool());
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

void LauncherWindowsTest::messageBoxClosesOnEnter()
{
    // The relative address resolves against the engine's base, which by default is the working
    // folder, here the runtime copy.
    QQmlComponent component(_engine.get(), QUrl(QStringLiteral("qml/components/MessageBox.qml")));
    // The box is created without a parent, so the unique_ptr owns and deletes it.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("caption"), QStringLiteral("Launcher")}, {QStringLiteral("text"), QStringLiteral("Another instance is running.")}}));
    auto *box = qobject_cast<QQuickWindow *>(object.get());
    // On a failed load the cast yields null and the component's error text becomes the message.
    QVERIFY2(box, qPrintable(component.errorString()));
    QCOMPARE(box->title(), QStringLiteral("Launcher"));
    QCOMPARE(box->modality(), Qt::ApplicationModal);
    QSignalSpy accepted(box, SIGNAL(accepted()));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    box->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(box));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    // Return both accepts and hides the box.
    QVERIFY(!box->isVisible());
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

void LauncherWindowsTest::textsFollowLanguageSwitch_data()
{
    // Uses the same three windows as windowLoadsWithoutWarnings.
    windowLoadsWithoutWarnings_data();
}

// A language switch announces LauncherManager.emptyString; every visible text of the window
// must be translated again, none may stay in the old language.
void LauncherWindowsTest::textsFollowLanguageSwitch()
{
    QFETCH(OpenMethod, open);
    QQuickWindow *window = showWindow(open);
    QVERIFY(window);
    const QStringList before = visibleTexts(window->contentItem());
    // The window must show some text, or the comparison below would prove nothing.
    QVERIFY(!before.isEmpty());

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Emitted while the marking translator is installed, so bindings that depend on emptyString
    // are evaluated again and pick up the marked texts; the translator is removed right after.
    emit LauncherManager::instance().emptyStringChanged(QString());
    QCoreApplication::removeTranslator(&translator);

    const QStringList after = visibleTexts(window->contentItem());
    int translated = 0;
    for (const QString &text : after) {
        if (text.startsWith(QLatin1Char('[')))
            ++translated;
    }
    // At least one shown text must now carry the mark; otherwise every text after the switch is
    // printed.
    QVERIFY2(translated > 0, qPrintable(after.join(QLatin1String(" | "))));
    // The language picker names each language the same way in every language.
    QStringList languageNames;
    for (const QVariant &language : LauncherManager::instance().languageList().toList())
        languageNames.append(language.toMap().value(QStringLiteral("name")).toString());
    // Only texts with three Latin letters in a row that are not already marked and are not
    // language names are checked; each of them must no longer appear after the switch, except
    // "orv".
    for (const QString &text : before) {
        // Texts of the player's data (login name, version, percent) are not translated.
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('[')) && !languageNames.contains(text)
            && text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))))
            QVERIFY2(!after.contains(text) || text == QLatin1String("orv"), qPrintable(QStringLiteral("not translated again: ") + text));
    }
    // Announcing once more with no translator installed puts the window's own texts back.
    emit LauncherManager::instance().emptyStringChanged(QString());
}

// Generates main, creating the application object that the windows need before the tests run.
QTEST_MAIN(LauncherWindowsTest)
#include "LauncherWindows_test.moc"
