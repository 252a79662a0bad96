// The launcher's message box, as start-up shows it before any window exists (a second
// instance): the launcher's warning picture and font, found beside the program.

#include "ui/QuickMessageBox.h"
#include "ui/UIStyleManager.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class QuickMessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxHasIconAndLauncherFont();

private:
    QTemporaryDir _folder;
};

void QuickMessageBoxTest::initTestCase()
{
    QVERIFY(_folder.isValid());
    // The program's folder: windows, pictures, style file and fonts side by side.
    const QString runtime = qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime/");
    QVERIFY(QDir::setCurrent(_folder.path()));
    for (const char *name : {"qml", "images", "UIStyle.json"})
        QVERIFY(QFile::link(runtime + QLatin1String(name), QLatin1String(name)));
    QVERIFY(QFile::link(QStringLiteral(ORV_INTER_FONT_DIR), QStringLiteral("fonts")));
    UIStyleManager::instance().init(QStringLiteral("UIStyle.json"));
}

void QuickMessageBoxTest::boxHasIconAndLauncherFont()
{
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> box(QuickMessageBox::create(engine, QStringLiteral("Error"),
                                                              QStringLiteral("Another instance of Orv client already exist!")));
    QVERIFY(box);
    auto *icon = box->findChild<QQuickItem *>(QStringLiteral("messageIcon"));
    QVERIFY(icon);
    // 1: Image.Ready.
    QTRY_COMPARE(icon->property("status").toInt(), 1);
    auto *text = box->findChild<QQuickItem *>(QStringLiteral("messageText"));
    QVERIFY(text);
    QCOMPARE(text->property("font").value<QFont>().family(), QStringLiteral("Inter"));
    QCOMPARE(box->title(), QStringLiteral("Error"));
}

QTEST_MAIN(QuickMessageBoxTest)
#include "QuickMessageBox_test.moc"
