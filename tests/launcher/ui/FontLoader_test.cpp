/*
 * Tests loadFonts against UIStyle.json files written into a fresh temporary working folder for
 * each test; cleanup restores the previous working folder afterwards. Each row states which of the
 * four context properties must be set, in the order of familyProperties. Any property that is set
 * must name an Inter family that QFontDatabase lists. The whole suite is skipped when the Inter
 * files are not found under ORV_INTER_FONT_DIR.
 */
#include "ui/FontLoader.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Indexed in the same order as each row's published list: 0 is regular and 3 is black.
const char *const familyProperties[] = {"fontRegularFamily", "fontMediumFamily", "fontBoldFamily", "fontBlackFamily"};
}

class FontLoaderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void publishesFamilies_data();
    void publishesFamilies();
    void missingStyleFileSetsNothing();

private:
    QString fontFile(const QString &weight) const;

    QString _previousFolder;
    std::unique_ptr<QTemporaryDir> _folder;
};

void FontLoaderTest::initTestCase()
{
    // Only the Bold file is probed; the other weights are expected beside it.
    if (!QFile::exists(fontFile(QStringLiteral("Bold"))))
        QSKIP("The Inter font files are not installed (fonts-inter)");
    // Saved once, so that cleanup can leave each temporary folder before it is removed.
    _previousFolder = QDir::currentPath();
}

void FontLoaderTest::init()
{
    // The loader reads "UIStyle.json" from the working folder, as the launcher does.
    _folder = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(_folder->path()));
}

void FontLoaderTest::cleanup()
{
    QDir::setCurrent(_previousFolder);
}

QString FontLoaderTest::fontFile(const QString &weight) const
{
    // ORV_INTER_FONT_DIR is a string literal joined to the pattern at compile time, so "Bold"
    // gives that directory followed by "/Inter-Bold.otf".
    return QStringLiteral(ORV_INTER_FONT_DIR "/Inter-%1.otf").arg(weight);
}

void FontLoaderTest::publishesFamilies_data()
{
    QTest::addColumn<QByteArray>("fonts");
    QTest::addColumn<QList<bool>>("published");

    const QString regular = fontFile(QStringLiteral("Regular"));
    const QString bold = fontFile(QStringLiteral("Bold"));
    QTest::newRow("all four weights")
        << QStringLiteral(R"({"fonts":{"regular":"%1","medium":"%2","bold":"%3","black":"%4"}})")
               .arg(regular, fontFile(QStringLiteral("Medium")), bold, fontFile(QStringLiteral("Black"))).toUtf8()
        << QList<bool>{true, true, true, true};
    QTest::newRow("only bold") << QStringLiteral(R"({"fonts":{"bold":"%1"}})").arg(bold).toUtf8()
                               << QList<bool>{false, false, true, false};
    QTest::newRow("no fonts key") << QByteArray(R"({"colors":{"accent":"#fff"}})") << QList<bool>{false, false, false, false};
    QTest::newRow("fonts is not an object") << QByteArray(R"({"fonts":["a.otf"]})") << QList<bool>{false, false, false, false};
    QTest::newRow("array instead of object") << QByteArray(R"([{"fonts":{}}])") << QList<bool>{false, false, false, false};
    // "UIStyle.json" exists but is not a font, so bold stays unset like the missing medium, while
    // regular and black still load.
    QTest::newRow("missing and broken files leave the others")
        << QStringLiteral(R"({"fonts":{"regular":"%1","medium":"nowhere.otf","bold":"UIStyle.json","black":"%2"}})")
               .arg(regular, fontFile(QStringLiteral("Black"))).toUtf8()
        << QList<bool>{true, false, false, true};
    // A relative path is taken from the working folder.
    QTest::newRow("relative path") << QByteArray(R"({"fonts":{"medium":"fonts/Inter-Medium.otf"}})")
                                   << QList<bool>{false, true, false, false};
}

void FontLoaderTest::publishesFamilies()
{
    QFETCH(QByteArray, fonts);
    QFETCH(QList<bool>, published);
    QFile style(QStringLiteral("UIStyle.json"));
    QVERIFY(style.open(QIODevice::WriteOnly));
    style.write(fonts);
    style.close();
    // The relative-path row depends on this copy; the other rows leave it unused.
    QVERIFY(QDir().mkpath(QStringLiteral("fonts")));
    QVERIFY(QFile::copy(fontFile(QStringLiteral("Medium")), QStringLiteral("fonts/Inter-Medium.otf")));

    QQmlEngine engine;
    // ignoreMessage both silences these info lines and requires them; if either is missing, the
    // test fails.
    QTest::ignoreMessage(QtInfoMsg, "Loading fonts.");
    QTest::ignoreMessage(QtInfoMsg, "   Ok!");
    loadFonts(engine.rootContext());

    for (int i = 0; i < 4; ++i) {
        const QVariant family = engine.rootContext()->contextProperty(QLatin1String(familyProperties[i]));
        QCOMPARE(family.isValid(), published.at(i));
        if (published.at(i)) {
            QVERIFY(family.toString().startsWith(QLatin1String("Inter")));
            QVERIFY(QFontDatabase().families().contains(family.toString()));
        }
    }
}

void FontLoaderTest::missingStyleFileSetsNothing()
{
    QQmlEngine engine;
    QTest::ignoreMessage(QtInfoMsg, "Loading fonts.");
    QTest::ignoreMessage(QtInfoMsg, "   Can't open UIStyle.json file. Abort!");
    loadFonts(engine.rootContext());
    for (const char *name : familyProperties)
        QVERIFY(!engine.rootContext()->contextProperty(QLatin1String(name)).isValid());
}

QTEST_MAIN(FontLoaderTest)
#include "FontLoader_test.moc"
