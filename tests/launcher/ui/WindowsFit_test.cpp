/*
 * Runs each row of a window-and-state table through every interface language and collects the
 * faults WindowInspector reports, at the style's size and at its minimum size. For each language,
 * showState starts the engine again, opens the window through LauncherUiFixture and puts it into
 * the row's state: it sets properties, opens a popup, or invokes a dialog's start. cleanup stops
 * the engine after each row. Faults from all languages, actions and sizes are deduplicated and
 * printed. The test fails if any are left.
 */
#include "LauncherUiFixture.h"
#include "WindowInspector.h"

#include "game/LauncherManager.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QTest>

namespace {
// The long answers a window can show, in the length a player meets them.
const QString longError = QStringLiteral(
    "The login service did not answer in time. Check your internet connection and try again in a few minutes.");

// Four provider entries, each a map with a name and the same local url, so the login error state
// is checked with providers shown as well as the long error text.
QVariantList socialProviders()
{
    QVariantList providers;
    for (const char *name : {"Google", "Facebook", "Twitch", "Discord"})
        providers.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(name)},
                                     {QStringLiteral("url"), QStringLiteral("https://127.0.0.1/")}});
    return providers;
}
}

// Every window and panel of the launcher in all thirteen interface languages, at the size the
// style gives it and at its minimum size: no visible text may be elided or lie where it cannot
// be seen, and every control a player acts on has a name for screen readers.
class WindowsFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowFitsInEveryLanguage_data();
    void windowFitsInEveryLanguage();

private:
    QQuickWindow *showState(const QString &window, const QString &state);

    LauncherUiFixture _ui;
};

void WindowsFitTest::initTestCase()
{
    // Controls announce their names and roles only while a screen reader may be listening.
    QAccessible::setActive(true);
    // stage() returns an empty string on success. Anything else is the reason, and it fails the
    // whole test before any row runs.
    const QString error = _ui.stage();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The count is pinned, so adding or dropping a language in the fixture shows up here instead
    // of quietly changing what every row covers.
    QCOMPARE(LauncherUiFixture::languageCodes().size(), 13);
}

void WindowsFitTest::cleanup()
{
    _ui.stopEngine();
}

void WindowsFitTest::windowFitsInEveryLanguage_data()
{
    // window names a window the fixture can open. state is either empty, for the window as opened,
    // or one of the names showState acts on.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::newRow("update") << "update" << "";
    QTest::newRow("update that failed") << "update" << "failure";
    QTest::newRow("login") << "login" << "";
    QTest::newRow("login with an error") << "login" << "error";
    QTest::newRow("main") << "main" << "";
    // This state opens no popup. The test function instead cycles the main window through six
    // values of its gameAction property.
    QTest::newRow("main, every game action") << "main" << "gameActions";
    QTest::newRow("settings panel") << "main" << "settingsPanel";
    QTest::newRow("install dialog") << "main" << "installDialog";
    QTest::newRow("quit dialog") << "main" << "quitDialog";
    QTest::newRow("stop dialog") << "main" << "stopDialog";
    QTest::newRow("create folder dialog") << "main" << "createFolderDialog";
    QTest::newRow("uninstall dialog") << "main" << "uninstallDialog";
    QTest::newRow("message box") << "messageBox" << "";
    QTest::newRow("crash reporter") << "crashReporter" << "";
}

// Returns null if opening the window or reaching the state fails. The caller reports that with the
// language code.
QQuickWindow *WindowsFitTest::showState(const QString &windowName, const QString &state)
{
    _ui.startEngine();
    QQuickWindow *window = _ui.open(windowName);
    if (!window)
        return nullptr;
    if (state == QLatin1String("failure")) {
        // A failure text with the three buttons made for it.
        window->setProperty("failure", 3);
        // The updateFailureActions item must exist once the property is set. Otherwise the window
        // is not in the intended state, and null is returned.
        if (!LauncherUiFixture::find(window, QStringLiteral("updateFailureActions")))
            return nullptr;
    } else if (state == QLatin1String("error")) {
        window->setProperty("errorText", longError);
        window->setProperty("socialProviders", socialProviders());
    } else if (state == QLatin1String("uninstallDialog")) {
        // The uninstall dialog is shown by invoking its start method rather than as a popup. A
        // missing dialog or a failed invoke gives null.
        QObject *dialog = LauncherUiFixture::find(window, state);
        if (!dialog || !QMetaObject::invokeMethod(dialog, "start"))
            return nullptr;
    } else if (!state.isEmpty() && state != QLatin1String("gameActions")) {
        if (!LauncherUiFixture::openPopup(window, state))
            return nullptr;
    }
    return window;
}

void WindowsFitTest::windowFitsInEveryLanguage()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    // The main window's footer button in each of its labels.
    const QStringList actions = state == QLatin1String("gameActions")
                                    ? QStringList{QStringLiteral("install"), QStringLiteral("update"), QStringLiteral("retry"),
                                                  QStringLiteral("resume"), QStringLiteral("repair"), QStringLiteral("play")}
                                    : QStringList{QString()};
    // Faults are gathered across every language, action and size before the single verify, so one
    // run lists them all.
    QStringList faults;
    for (const QString &code : LauncherUiFixture::languageCodes()) {
        LauncherManager::instance().setAppLanguage(code);
        // The language is set first, so the window is created with that language's texts.
        QQuickWindow *shown = showState(window, state);
        QVERIFY2(shown, qPrintable(code));
        // For every state but gameActions the list holds one empty string, so the loop runs once
        // and never sets gameAction.
        for (const QString &action : actions) {
            if (!action.isEmpty())
                shown->setProperty("gameAction", action);
            for (const QString &size : {QStringLiteral("size"), QStringLiteral("minimumSize")}) {
                // An invalid size means the style defines none, and the window keeps its current
                // size. Otherwise the size is raised to the window's minimum: wanted 400x300 with
                // a minimum of 420x280 gives 420x300.
                const QSize wanted = LauncherUiFixture::styleSize(window, size);
                if (wanted.isValid())
                    shown->resize(wanted.expandedTo(QSize(shown->minimumWidth(), shown->minimumHeight())));
                // The short wait lets layout and elision settle at the new size before the window
                // is inspected.
                QTest::qWait(50);
                // For example "[de 420x300 play] "; the action part is empty outside gameActions.
                const QString where = QStringLiteral("[%1 %2x%3 %4] ").arg(code).arg(shown->width()).arg(shown->height()).arg(action);
                for (const QString &fault : WindowInspector::clippedTexts(shown) + WindowInspector::unnamedControls(shown)) {
                    // Exact repeats are dropped, such as when both sizes leave the window at the
                    // same dimensions.
                    if (!faults.contains(where + fault))
                        faults.append(where + fault);
                }
            }
        }
    }
    // Restores English whatever language the loop ended on.
    LauncherManager::instance().setAppLanguage(QStringLiteral("en"));
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
}

QTEST_MAIN(WindowsFitTest)
#include "WindowsFit_test.moc"
