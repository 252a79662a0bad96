// "Uninstall game" in the real main window: the menu item, the confirmation naming the
// folder, the removal, and the game area back to "not installed".

#include "FakeDownloader.h"
#include "IsolatedUserEnvironment.h"
#include "game/LauncherManager.h"
#include "services/Settings.h"
#include "startup/QmlRegistration.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class UninstallWindowTest : public QObject
{
    Q_OBJECT

private:
    IsolatedUserEnvironment _user;
    QTemporaryDir _work;

    // A null item fails the test at this QVERIFY, which only returns from the helper.
    static void click(QQuickWindow *window, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Returns the first visible item whose class name contains the type text and whose text
    // property matches, or null. Class names of QML-defined types carry a generated suffix, hence
    // contains rather than equality.
    static QQuickItem *itemWithText(QQuickWindow *window, const char *type, const QString &text)
    {
        for (QQuickItem *item : window->findChildren<QQuickItem *>()) {
            if (QString::fromLatin1(item->metaObject()->className()).contains(QLatin1String(type))
                && item->property("text").toString() == text && item->isVisible())
                return item;
        }
        return nullptr;
    }

private slots:
    void uninstallFromTheMenuReturnsToNotInstalled()
    {
        QVERIFY(_user.isValid() && _work.isValid());
        _user.applyToCurrentProcess();
        QVERIFY(QDir::setCurrent(_work.path()));
        const QString game = _work.filePath(QStringLiteral("Orv Game"));
        // Four 4096-byte files, 16384 bytes in all, give the confirmation a size to show in KB.
        for (const QString name : {".orv/installed.manifest", "data/a.pak", "data/b.pak", "client"}) {
            QDir().mkpath(QFileInfo(game + '/' + name).absolutePath());
            QFile file(game + '/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        Quillon::Settings::instance().setGamePath(game);
        Quillon::Settings::instance().setGameInstalled(true);

        QQmlEngine engine;
        // Registered before the component is created so MainWindow.qml can resolve them when it is
        // compiled.
        registerContextProperties(engine.rootContext());
        registerQmlTypes();
        QQmlComponent component(&engine, QUrl::fromLocalFile(qEnvironmentVariable("ORV_SOURCE_DIR")
                                                             + QStringLiteral("/runtime/qml/MainWindow/MainWindow.qml")));
        // Declared after the engine, so the window is deleted first when the test returns.
        QScopedPointer<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // The window brings the installed game up to date first; the menu waits for that.
        QSignalSpy finished(&LauncherManager::instance(), &LauncherManager::loadingFinished);
        // The spy exists before the fake reports the update finished, so loadingFinished cannot be
        // missed.
        fake_dl_report_finished();
        QVERIFY(finished.wait());
        QQuickItem *footer = window->findChild<QQuickItem *>(QStringLiteral("gameFooter"));
        QVERIFY(footer);
        QTRY_COMPARE(footer->property("actionButton").value<QQuickItem *>()->property("text").toString(),
                     QStringLiteral("Play"));

        // The Uninstall game item lives in the menu behind the account button.
        click(window.data(), window->findChild<QQuickItem *>(QStringLiteral("accountButton")));
        QQuickItem *menuItem = nullptr;
        // Polls until a matching visible item exists; the assignment inside the check keeps the
        // item that was found.
        QTRY_VERIFY((menuItem = itemWithText(window.data(), "MenuItem", QStringLiteral("Uninstall game"))));
        QTRY_VERIFY(menuItem->isEnabled());
        QTest::qWait(300);  // the menu's opening transition
        click(window.data(), menuItem);

        QObject *dialog = window->findChild<QObject *>(QStringLiteral("uninstallDialog"));
        QVERIFY(dialog);
        // The dialog stays in its confirm stage, and the text checked below must name the folder
        // and its size.
        QTRY_COMPARE(dialog->property("stage").toString(), QStringLiteral("confirm"));
        QQuickItem *text = window->findChild<QQuickItem *>(QStringLiteral("uninstallText"));
        QVERIFY(text);
        QVERIFY2(text->property("text").toString().contains(QDir::toNativeSeparators(game)),
                 qPrintable(text->property("text").toString()));
        QVERIFY2(text->property("text").toString().contains(QStringLiteral("KB on disk")),
                 qPrintable(text->property("text").toString()));
        QTest::qWait(300);  // the popup's opening transition
        click(window.data(), window->findChild<QQuickItem *>(QStringLiteral("confirmUninstallButton")));

        // Removal and the status update run asynchronously, so up to ten seconds is allowed.
        QTRY_COMPARE_WITH_TIMEOUT(footer->property("statusText").toString(),
                                  QStringLiteral("The game is not installed yet"), 10000);
        QTRY_COMPARE(footer->property("actionButton").value<QQuickItem *>()->property("text").toString(),
                     QStringLiteral("Install"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(!QFileInfo::exists(game));
        QVERIFY(!Quillon::Settings::instance().gameInstalled());
    }
};

QTEST_MAIN(UninstallWindowTest)
#include "UninstallWindow_test.moc"
