/*
 * Checks UIStyleManager against files written into temporary folders. init reads a JSON file into
 * the map that style() returns, appDir is the folder given to the constructor, or the working
 * folder, ending in a slash, and img joins that folder with a relative path into a file URL. Each
 * test builds its own manager, so no state is shared between tests.
 */
#include "ui/UIStyleManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class UIStyleManagerTest : public QObject
{
    Q_OBJECT
private slots:
    void readsStyleFile_data();
    void readsStyleFile();
    void missingFileLeavesEmptyStyle();
    void appDirIsWorkingFolderWithSlash();
    void imgJoinsFolderAndPath_data();
    void imgJoinsFolderAndPath();
};

void UIStyleManagerTest::readsStyleFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVariantMap>("expected");

    const QVariantMap fonts{{QStringLiteral("bold"), QStringLiteral("fonts/b.otf")}};
    QTest::newRow("nested values pass unchanged")
        << QByteArray(R"({"fonts":{"bold":"fonts/b.otf"},"colors":{"accent":"#F0A93B"},"spacing":[4,8]})")
        << QVariantMap{{QStringLiteral("fonts"), fonts},
                       {QStringLiteral("colors"), QVariantMap{{QStringLiteral("accent"), QStringLiteral("#F0A93B")}}},
                       {QStringLiteral("spacing"), QVariantList{4.0, 8.0}}};
    QTest::newRow("without fonts keeps the other keys")
        << QByteArray(R"({"radius":{"m":8}})")
        << QVariantMap{{QStringLiteral("radius"), QVariantMap{{QStringLiteral("m"), 8.0}}}};
    // A top-level array, broken JSON and empty content all leave an empty map.
    QTest::newRow("array instead of object") << QByteArray(R"([{"fonts":{}}])") << QVariantMap();
    QTest::newRow("broken json") << QByteArray(R"({"colors": )") << QVariantMap();
    QTest::newRow("empty file") << QByteArray() << QVariantMap();
}

// Each row reads a style file and compares the whole map QML receives.
void UIStyleManagerTest::readsStyleFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QVariantMap, expected);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("UIStyle.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    UIStyleManager manager(dir.path());
    manager.init(file.fileName());
    // Even a file that could not be parsed must leave a map, not an invalid value.
    QCOMPARE(manager.style().type(), QVariant::Map);
    QCOMPARE(manager.style().toMap(), expected);
}

void UIStyleManagerTest::missingFileLeavesEmptyStyle()
{
    QTemporaryDir dir;
    UIStyleManager manager(dir.path());
    // Before init the style is an invalid QVariant; init turns it into a map.
    QCOMPARE(manager.style().isValid(), false);
    // ignoreMessage expects these exact info lines and fails the test if either does not come.
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Cant open style json file:  \"%1/missing.json\"").arg(dir.path())));
    QTest::ignoreMessage(QtInfoMsg, "Abort!");
    manager.init(dir.filePath(QStringLiteral("missing.json")));
    QCOMPARE(manager.style().type(), QVariant::Map);
    QVERIFY(manager.style().toMap().isEmpty());
    QCOMPARE(manager.img(QStringLiteral("images/bg.png")), QStringLiteral("file://") + dir.path() + QStringLiteral("/images/bg.png"));
}

void UIStyleManagerTest::appDirIsWorkingFolderWithSlash()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    UIStyleManager manager;
    // The manager reads the working folder when it is constructed, so restoring the folder right
    // after does not change its appDir.
    QDir::setCurrent(previous);
    QCOMPARE(manager.appDir(), QDir(dir.path()).absolutePath() + QLatin1Char('/'));
}

void UIStyleManagerTest::imgJoinsFolderAndPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("expected");
    // A drive folder gets a single slash after file:, and a missing trailing slash on the folder
    // is added.
    QTest::newRow("drive folder") << "C:/Games/Orv" << "images/bg.png" << "file:/C:/Games/Orv/images/bg.png";
    QTest::newRow("drive folder with slash") << "C:/Games/Orv/" << "images/bg.png" << "file:/C:/Games/Orv/images/bg.png";
    // A POSIX folder must not turn its first folder into the address's host.
    QTest::newRow("posix folder") << "/opt/orv" << "images/bg.png" << "file:///opt/orv/images/bg.png";
    // ".." and "." are kept as written and not resolved.
    QTest::newRow("nothing normalised") << "/opt/orv" << "../x/./y.png" << "file:///opt/orv/../x/./y.png";
}

void UIStyleManagerTest::imgJoinsFolderAndPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, relativePath);
    QFETCH(QString, expected);
    const UIStyleManager manager(folder);
    QVERIFY(manager.appDir().endsWith(QLatin1Char('/')));
    QCOMPARE(manager.img(relativePath), expected);
    // Only folders starting with a slash are turned back into a local path and compared with
    // appDir joined to the relative path.
    if (folder.startsWith(QLatin1Char('/')))
        QCOMPARE(QUrl(expected).toLocalFile(), manager.appDir() + relativePath);
}

QTEST_GUILESS_MAIN(UIStyleManagerTest)
#include "UIStyleManager_test.moc"
