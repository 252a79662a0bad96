/*
 * Tests the launcher's language handling: mapping a system locale to a table code, the order of
 * the language list, saving and installing a code through LauncherManager::setAppLanguage,
 * migrating the previous launcher's language, loading each translation file, and retranslating QML
 * texts. initTestCase makes a temporary folder the current directory, points user-scope QSettings
 * into it and links the built translations beside it, so relative
 * "translations/launcher_<code>.qm" paths resolve. The LauncherManager and Settings singletons are
 * shared, so the saved code carries from one test function to the next and some functions depend
 * on what earlier ones left.
 */
#include "GameTestLog.h"

#include "game/LauncherManager.h"
#include "game/PostUpdateSteps.h"
#include "services/Settings.h"
#include "ui/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using Quillon::Settings;

namespace {
// A text of the game area that every language translates.
const char *const knownContext = "GameFooter";
// Every translator's output is compared with this text: "en" must return it unchanged, and every
// other code must change it.
const char *const knownText = "Play";

// The order languageList must return, and the rows of everyTranslationLoadsAndTranslates, so each
// code needs its own launcher_<code>.qm file.
const QStringList tableCodes = {"ru", "en", "zh-cn", "zh-tw", "fr", "de", "it", "pt-br", "es", "pl", "hu", "cs", "ko"};
}

class LanguageTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void systemLanguageMapping_data();
    void systemLanguageMapping();
    void languageListInTableOrder();
    void firstStartUsesAndSavesTheSystemLanguage();
    void explicitCodeIsSavedAndInstalled();
    void codeOutsideTheTableIsSavedButEnglishIsShown();
    void sameCodeTwiceInstallsAgain();
    void emptyCodeUsesTheSavedLanguage();
    void migrationTakesOverThePreviousLauncherLanguage();
    void migrationWithoutPreviousSettingsKeepsTheSavedLanguage();
    void everyTranslationLoadsAndTranslates_data();
    void everyTranslationLoadsAndTranslates();
    void switchingRetranslatesQmlTexts();

private:
    QSettings previousLauncherSettings() const;

    // Deleted with the test object; it stays the current directory for every test function.
    QTemporaryDir _workFolder;
};

void LanguageTableTest::initTestCase()
{
    QVERIFY(_workFolder.isValid());
    // The translations link and every relative path in the tests resolve against this folder.
    QVERIFY(QDir::setCurrent(_workFolder.path()));
    // The previous launcher's settings and the translations as they lie beside the program.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _workFolder.filePath(QStringLiteral("config")));
    // If ORV_BINARY_DIR is unset the path becomes "/translations", and the check below fails,
    // printing that path.
    const QString translations = qEnvironmentVariable("ORV_BINARY_DIR") + QStringLiteral("/translations");
    QVERIFY2(QFileInfo(translations).isDir(), qPrintable(translations));
    QVERIFY(QFile::link(translations, QStringLiteral("translations")));
    // The launcher manager logs while it is made (library start-up); made here, its lines never
    // mix with those a test function looks for, whichever function runs first or alone.
    LauncherManager::instance();
}

QSettings LanguageTableTest::previousLauncherSettings() const
{
    // A new object on each call; the organisation and application names address where the previous
    // launcher kept its settings.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tessark"), QStringLiteral("MarrowfenLauncher"));
}

void LanguageTableTest::systemLanguageMapping_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("simplified Chinese") << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China) << "zh-cn";
    QTest::newRow("traditional Chinese") << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan) << "zh-tw";
    // Hong Kong given without a script still maps to the traditional code.
    QTest::newRow("Chinese, Hong Kong") << QLocale(QLocale::Chinese, QLocale::HongKong) << "zh-tw";
    QTest::newRow("Czech") << QLocale(QLocale::Czech) << "cs";
    QTest::newRow("French, Canada") << QLocale(QLocale::French, QLocale::Canada) << "fr";
    QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria) << "de";
    QTest::newRow("Hungarian") << QLocale(QLocale::Hungarian) << "hu";
    QTest::newRow("Italian") << QLocale(QLocale::Italian) << "it";
    QTest::newRow("Korean") << QLocale(QLocale::Korean) << "ko";
    QTest::newRow("Polish") << QLocale(QLocale::Polish) << "pl";
    // Both Portuguese regions share the single "pt-br" code.
    QTest::newRow("Portuguese, Portugal") << QLocale(QLocale::Portuguese, QLocale::Portugal) << "pt-br";
    QTest::newRow("Portuguese, Brazil") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt-br";
    QTest::newRow("Russian") << QLocale(QLocale::Russian) << "ru";
    QTest::newRow("Spanish, Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << "es";
    // A language outside the table falls back to "en", as do English regions and the C locale.
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << "en";
    QTest::newRow("English, UK") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
    QTest::newRow("C") << QLocale::c() << "en";
}

void LanguageTableTest::systemLanguageMapping()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QCOMPARE(LanguageTable::languageCodeFor(locale), code);
}

void LanguageTableTest::languageListInTableOrder()
{
    // Each entry is a map carrying at least "code" and "name".
    const QVariantList list = LauncherManager::instance().languageList().toList();
    QStringList codes;
    for (const QVariant &entry : list)
        codes.append(entry.toMap().value(QStringLiteral("code")).toString());
    QCOMPARE(codes, tableCodes);
    QCOMPARE(list.first().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Russian"));
    QCOMPARE(list.last().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Koreana"));
}

void LanguageTableTest::firstStartUsesAndSavesTheSystemLanguage()
{
    // CTest runs this test on a Brazilian Portuguese system (LC_ALL=pt_BR.UTF-8).
    QCOMPARE(QLocale::system().language(), QLocale::Portuguese);
    // Only an empty saved code makes setAppLanguage fall back to the system locale, so no earlier
    // function may have saved one.
    QVERIFY(Settings::instance().languageCode().isEmpty());
    GameTestLog log;

    LauncherManager::instance().setAppLanguage(QString());

    QCOMPARE(Settings::instance().languageCode(), QStringLiteral("pt-br"));
    // Only the first two lines are pinned, the quoted code and then "true"; anything logged later
    // is not checked.
    QCOMPARE(log.lines().mid(0, 2), QStringList({QStringLiteral("Set application language: \"pt-br\""), QStringLiteral("true")}));
    // Any change from the source text shows that a non-English translator is installed, without
    // fixing the exact Portuguese wording.
    QVERIFY(QCoreApplication::translate(knownContext, knownText) != QLatin1String(knownText));
}

void LanguageTableTest::explicitCodeIsSavedAndInstalled()
{
    // The test expects one emission per setAppLanguage call, carrying an empty string.
    QSignalSpy emptyString(&LauncherManager::instance(), &LauncherManager::emptyStringChanged);
    LauncherManager::instance().setAppLanguage(QStringLiteral("de"));
    QCOMPARE(Settings::instance().languageCode(), QStringLiteral("de"));
    QCOMPARE(emptyString.count(), 1);
    QCOMPARE(emptyString.at(0).at(0).toString(), QString());
    QCOMPARE(QCoreApplication::translate(knownContext, knownText), QStringLiteral("Spielen"));
}

void LanguageTableTest::codeOutsideTheTableIsSavedButEnglishIsShown()
{
    GameTestLog log;
    // "xx" is not in the table: the setting keeps it as given, while English is what gets
    // installed.
    LauncherManager::instance().setAppLanguage(QStringLiteral("xx"));
    QCOMPARE(Settings::instance().languageCode(), QStringLiteral("xx"));
    // The whole log is compared, so these three lines must be the only ones logged.
    QCOMPARE(log.lines(), QStringList({QStringLiteral("Set application language: \"xx\""),
                                       QStringLiteral("Use default language: en"), QStringLiteral("true")}));
    QCOMPARE(QCoreApplication::translate(knownContext, knownText), QLatin1String(knownText));
}

void LanguageTableTest::sameCodeTwiceInstallsAgain()
{
    LauncherManager &manager = LauncherManager::instance();
    manager.setAppLanguage(QStringLiteral("fr"));
    manager.setAppLanguage(QStringLiteral("pl"));
    // Made after the two switches, so the spy and the log see only the repeated "pl" call, which
    // still announces and logs once.
    QSignalSpy emptyString(&manager, &LauncherManager::emptyStringChanged);
    GameTestLog log;

    manager.setAppLanguage(QStringLiteral("pl"));

    QCOMPARE(emptyString.count(), 1);
    QCOMPARE(log.count(QStringLiteral("Set application language: \"pl\"")), 1);
    QCOMPARE(Settings::instance().languageCode(), QStringLiteral("pl"));
    QCOMPARE(QCoreApplication::translate(knownContext, knownText), QStringLiteral("Graj"));
}

void LanguageTableTest::emptyCodeUsesTheSavedLanguage()
{
    // Over a saved code, an empty argument uses it instead of the system language.
    Settings::instance().setLanguageCode(QStringLiteral("it"));
    GameTestLog log;
    LauncherManager::instance().setAppLanguage(QString());
    QCOMPARE(log.lines().first(), QStringLiteral("Set application language: \"it\""));
    QCOMPARE(Settings::instance().languageCode(), QStringLiteral("it"));
}

void LanguageTableTest::migrationTakesOverThePreviousLauncherLanguage()
{
    {
        // Scoped so the QSettings object is destroyed and its values written before migration
        // reads them; the extra window key shows the whole old store is emptied, not just
        // "language".
        QSettings previous = previousLauncherSettings();
        previous.setValue(QStringLiteral("language"), QStringLiteral("de"));
        previous.setValue(QStringLiteral("window/width"), 1280);
    }
    // Differs from the old "de", so the takeover is visible.
    Settings::instance().setLanguageCode(QStringLiteral("en"));
    GameTestLog log;

    migrateOldLauncherLanguage();

    QCOMPARE(Settings::instance().languageCode(), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate(knownContext, knownText), QStringLiteral("Spielen"));
    QCOMPARE(log.lines().mid(0, 3), QStringList({QStringLiteral("Processing old launcher's language."),
                                                 QStringLiteral("Language code: \"de\""),
                                                 QStringLiteral("Set application language: \"de\"")}));
    // Every old key, including "window/width", is removed.
    QCOMPARE(previousLauncherSettings().allKeys(), QStringList());
}

void LanguageTableTest::migrationWithoutPreviousSettingsKeepsTheSavedLanguage()
{
    // The previous function left no old settings, so migration logs an empty code and applies the
    // saved "cs".
    Settings::instance().setLanguageCode(QStringLiteral("cs"));
    GameTestLog log;
    migrateOldLauncherLanguage();
    QVERIFY(log.lines().contains(QStringLiteral("Language code: \"\"")));
    QVERIFY(log.lines().contains(QStringLiteral("Set application language: \"cs\"")));
    QCOMPARE(Settings::instance().languageCode(), QStringLiteral("cs"));
}

void LanguageTableTest::everyTranslationLoadsAndTranslates_data()
{
    QTest::addColumn<QString>("code");
    // The row name is the code itself; row "zh-cn", for example, loads
    // translations/launcher_zh-cn.qm.
    for (const QString &code : tableCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void LanguageTableTest::everyTranslationLoadsAndTranslates()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("translations/launcher_") + code + QStringLiteral(".qm")));
    const QString translated = translator.translate(knownContext, knownText);
    // QTranslator returns an empty string when the context and text are not in the file, so an
    // empty result means the footer entry is missing.
    QVERIFY(!translated.isEmpty());
    // The English file must also hold the entry, mapped to the unchanged source text.
    if (code == QLatin1String("en"))
        QCOMPARE(translated, QLatin1String(knownText));
    else
        QVERIFY2(translated != QLatin1String(knownText), qPrintable(translated));
}

void LanguageTableTest::switchingRetranslatesQmlTexts()
{
    QQmlEngine engine;
    // Exposed under the name the QML code uses for the manager.
    engine.rootContext()->setContextProperty(QStringLiteral("LauncherManager"), &LauncherManager::instance());
    QQmlComponent component(&engine);
    // Placed as the game footer of the main window (nothing is written there): the file name
    // gives the translation context, and the windows' own Theme adds the re-translation hook.
    const QString footerFile = qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime/qml/MainWindow/GameFooter.qml");
    component.setData("import QtQml 2.15\n"
                      "import \"../components\"\n"
                      "QtObject { property string label: qsTr(\"Play\") + Theme.tr() }\n",
                      QUrl::fromLocalFile(footerFile));
    // Set before creating the object, so its first evaluation is English whatever language earlier
    // functions left installed.
    LauncherManager::instance().setAppLanguage(QStringLiteral("en"));
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("label").toString(), QStringLiteral("Play"));

    // No manual refresh: the same object's binding must now yield the Russian text.
    LauncherManager::instance().setAppLanguage(QStringLiteral("ru"));
    QCOMPARE(object->property("label").toString(), QStringLiteral("Играть"));
    // Switching back checks the other direction and leaves English installed.
    LauncherManager::instance().setAppLanguage(QStringLiteral("en"));
    QCOMPARE(object->property("label").toString(), QStringLiteral("Play"));
}

QTEST_MAIN(LanguageTableTest)
#include "LanguageTable_test.moc"
