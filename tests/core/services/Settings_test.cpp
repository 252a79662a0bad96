/*
 * Checks the Settings store against its INI file. The checks cover defaults, writes that happen at
 * once, window placement, bad values, values kept only in memory, adoption of a preinstalled game
 * path, token protection and the temp folder. init runs before every test and gives a new isolated
 * user and a new working folder, so each Settings object starts with no file unless the test
 * writes one. The helpers read the file directly through a separate QSettings, which shows what a
 * new process would see instead of a cached value.
 */
#include "services/Settings.h"

#include "IsolatedUserEnvironment.h"

#include <QtTest>

using Quillon::Settings;

// Each test works in a fresh working folder (the settings file is relative to it) and as a
// fresh user (the token key lives in the user's private configuration folder).
class SettingsTest : public QObject
{
    Q_OBJECT
private:
    // These are held by pointer so init can replace both before every test; reassigning _work
    // deletes the previous temporary folder.
    std::unique_ptr<IsolatedUserEnvironment> _user;
    std::unique_ptr<QTemporaryDir> _work;

    QString settingsFile() const { return _work->filePath(QStringLiteral("launcher_settings.ini")); }
    QByteArray settingsText() const
    {
        QFile file(settingsFile());
        // If the file is absent the result is empty, which the token and memory-only checks then
        // read as containing nothing.
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    void writeSettings(const QByteArray &text)
    {
        QFile file(settingsFile());
        // Truncate means rewritten content never keeps the tail of a longer earlier file.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QVariant storedValue(const QString &key) const
    {
        // A new QSettings per call reads the file as it is on disk now, and an absent key gives an
        // invalid QVariant.
        return QSettings(settingsFile(), QSettings::IniFormat).value(key);
    }

private slots:
    void init()
    {
        _user = std::make_unique<IsolatedUserEnvironment>();
        _user->applyToCurrentProcess();
        _work = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(_work->path()));
    }

    void freshFileGivesDefaults()
    {
        Settings settings;
        QCOMPARE(settings.gamePath(), QStringLiteral("orv"));
        QCOMPARE(settings.port(), 6881);
        QCOMPARE(settings.p2pEnabled(), true);
        QCOMPARE(settings.rememberMe(), false);
        QCOMPARE(settings.gameInstalled(), false);
        QCOMPARE(settings.getFullScreenMode(), false);
        QCOMPARE(settings.token(), QString());
        QCOMPARE(settings.login(), QString());
        QCOMPARE(settings.languageCode(), QString());
        QCOMPARE(settings.mainWindowGeometry(), QRect());
        QCOMPARE(settings.mainWindowMaximized(), false);
        QCOMPARE(settings.mainWindowScreen(), QString());
        // Constructing the object and reading values must not create the file.
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void settersReachTheFileAtOnce()
    {
        Settings settings;
        settings.setLogin(QStringLiteral("player"));
        settings.setPort(7000);
        settings.setFullScreenMode(true);
        settings.setLanguageCode(QStringLiteral("de"));
        // A negative x is kept unchanged, as for a window on a screen to the left of the main one.
        settings.setMainWindowGeometry(QRect(-1200, 40, 1100, 700));
        // Read back by another reader, as a killed process would leave it.
        QCOMPARE(storedValue(QStringLiteral("LOGIN")).toString(), QStringLiteral("player"));
        QCOMPARE(storedValue(QStringLiteral("PORT")).toInt(), 7000);
        QCOMPARE(storedValue(QStringLiteral("FULL_SCREEN_MODE")).toBool(), true);
        QCOMPARE(storedValue(QStringLiteral("LANGUAGE")).toString(), QStringLiteral("de"));
        QCOMPARE(storedValue(QStringLiteral("MAIN_WINDOW_GEOMETRY")).toRect(), QRect(-1200, 40, 1100, 700));
        QCOMPARE(settings.mainWindowGeometry(), QRect(-1200, 40, 1100, 700));
        // An empty window size is not a place to come back to: it forgets the saved one.
        settings.setMainWindowGeometry(QRect(10, 10, 0, 0));
        QVERIFY(!storedValue(QStringLiteral("MAIN_WINDOW_GEOMETRY")).isValid());
        QCOMPARE(settings.mainWindowGeometry(), QRect());
    }

    void mainWindowMaximizedRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("storedScreen");
        // Columns: extra INI lines appended after a saved geometry, the maximised flag and screen
        // passed to the setter, and the screen expected in the file afterwards.
        QTest::newRow("maximised on a screen") << QByteArray() << true << "HDMI-1" << "HDMI-1";
        // Maximising with an empty screen clears the DP-2 that was saved earlier.
        QTest::newRow("maximised, screen unknown") << QByteArray("MAIN_WINDOW_SCREEN=DP-2\n") << true << "" << "";
        // The screen of an earlier maximised window is no place to come back to.
        QTest::newRow("back to normal") << QByteArray("MAIN_WINDOW_MAXIMIZED=true\nMAIN_WINDOW_SCREEN=DP-2\n")
                                        << false << "DP-2" << "";
    }
    void mainWindowMaximizedRoundTrip()
    {
        QFETCH(QByteArray, initial);
        QFETCH(bool, maximized);
        QFETCH(QString, screen);
        QFETCH(QString, storedScreen);
        // Each row starts from a saved normal geometry of 40,30 at 1100x700, so the last check can
        // show that maximising leaves it untouched.
        writeSettings("[General]\nMAIN_WINDOW_GEOMETRY=@Rect(40 30 1100 700)\n" + initial);
        // A temporary Settings object writes and is destroyed, and the second object then reads
        // only what reached the file.
        Settings().setMainWindowMaximized(maximized, screen);

        QCOMPARE(storedValue(QStringLiteral("MAIN_WINDOW_MAXIMIZED")).toBool(), maximized);
        QCOMPARE(storedValue(QStringLiteral("MAIN_WINDOW_SCREEN")).toString(), storedScreen);
        Settings reread;
        QCOMPARE(reread.mainWindowMaximized(), maximized);
        QCOMPARE(reread.mainWindowScreen(), storedScreen);
        // The normal place stays, for when the player un-maximises the window.
        QCOMPARE(reread.mainWindowGeometry(), QRect(40, 30, 1100, 700));
    }

    void unconvertibleValuesGiveQtConversions()
    {
        writeSettings("[General]\nPORT=abc\n");
        Settings settings;
        // "abc" is not an integer, so the Qt conversion gives 0, and the missing GAME_INSTALLED
        // still reads false.
        QCOMPARE(settings.port(), 0);
        QCOMPARE(settings.gameInstalled(), false);
    }

    void memoryOnlyValuesNeverReachTheFile()
    {
        Settings settings;
        settings.setCustomVersion(QStringLiteral("9.99-custom"));
        settings.setStage(QStringLiteral("stage-qa"));
        settings.setTestMode(true);
        settings.setLauncherTestMode(true);
        // Setting the login forces a write, so the text check below looks at a file that exists.
        settings.setLogin(QStringLiteral("player"));
        QCOMPARE(settings.customVersion(), QStringLiteral("9.99-custom"));
        QCOMPARE(settings.stage(), QStringLiteral("stage-qa"));
        const QByteArray text = settingsText();
        QVERIFY(!text.contains("9.99-custom"));
        QVERIFY(!text.contains("stage-qa"));
        // A new object sees no custom version, so the value belongs to the object and not to the
        // file.
        QCOMPARE(Settings().customVersion(), QString());
    }

    void preinstalledGame_data()
    {
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("gamePath");
        QTest::addColumn<bool>("keyRemains");
        // Columns: the INI lines, the expected gameInstalled and gamePath, and whether
        // PREINSTALLED_GAME is still in the file after loading. A non-empty preinstalled path
        // becomes the game path and its key is removed. An installed game keeps its own path,
        // which is "orv" when GAME_PATH is absent. An explicitly empty GAME_PATH lets the
        // preinstalled path in. An empty preinstalled value adopts nothing and stays in the file.
        QTest::newRow("adopted") << QByteArray("PREINSTALLED_GAME=/opt/games/orv\n") << true << "/opt/games/orv" << false;
        QTest::newRow("relative path resolved") << QByteArray("PREINSTALLED_GAME=games/orv\n") << true << "<work>/games/orv" << false;
        QTest::newRow("installed game wins") << QByteArray("PREINSTALLED_GAME=/opt/other\nGAME_INSTALLED=true\nGAME_PATH=/home/p/orv\n")
                                             << true << "/home/p/orv" << false;
        QTest::newRow("installed at default folder wins") << QByteArray("PREINSTALLED_GAME=/opt/other\nGAME_INSTALLED=true\n")
                                                          << true << "orv" << false;
        QTest::newRow("explicitly empty game path") << QByteArray("PREINSTALLED_GAME=/opt/other\nGAME_INSTALLED=true\nGAME_PATH=\n")
                                                    << true << "/opt/other" << false;
        QTest::newRow("empty value kept") << QByteArray("PREINSTALLED_GAME=\n") << false << "orv" << true;
        QTest::newRow("absent") << QByteArray() << false << "orv" << false;
    }
    void preinstalledGame()
    {
        QFETCH(QByteArray, initial);
        QFETCH(bool, installed);
        QFETCH(QString, gamePath);
        QFETCH(bool, keyRemains);
        writeSettings("[General]\n" + initial);
        // Rows cannot know the temporary folder's name, so "<work>" becomes the current absolute
        // folder, against which the relative path resolves.
        gamePath.replace(QStringLiteral("<work>"), QDir::current().absolutePath());

        Settings settings;
        QCOMPARE(settings.gameInstalled(), installed);
        QCOMPARE(settings.gamePath(), gamePath);
        // The file is read after construction, so this shows whether the constructor rewrote it.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).contains(QStringLiteral("PREINSTALLED_GAME")), keyRemains);
    }

    void tokenIsNeverStoredInTheClear()
    {
        // The non-ASCII character makes the round trip prove that the text encoding survives.
        const QString token = QStringLiteral("eyJ0eXAiOiJKV1Qi.session-token-\u00e9");
        Settings().setToken(token);
        QVERIFY(!settingsText().contains("session-token"));
        // The stored text carries the orvp1: prefix; the next test shows that a value without it
        // is read back unchanged.
        QVERIFY(storedValue(QStringLiteral("TOKEN")).toString().startsWith(QStringLiteral("orvp1:")));
        QCOMPARE(Settings().token(), token);

        // Saving an empty token must read back empty and not as a value that cannot be read.
        Settings().setToken(QString());
        QCOMPARE(Settings().token(), QString());
    }

    void plainTokenOfAnOlderFileIsRead()
    {
        writeSettings("[General]\nTOKEN=plain-old-token\n");
        QCOMPARE(Settings().token(), QStringLiteral("plain-old-token"));
    }

    void unreadableTokenReadsEmpty_data()
    {
        // Each row names one way to spoil a token after a successful save, and every one of them
        // must read back empty with a warning.
        QTest::addColumn<QString>("damage");
        QTest::newRow("tampered text") << "tamper";
        QTest::newRow("key file readable by others") << "mode";
        QTest::newRow("key missing") << "delete";
        QTest::newRow("not base64") << "garbage";
    }
    void unreadableTokenReadsEmpty()
    {
        QFETCH(QString, damage);
        Settings().setToken(QStringLiteral("token-to-lose"));
        // The key lies under the isolated user's configuration folder, so damaging it cannot touch
        // the real user's key.
        const QString keyFile = _user->configHome() + QStringLiteral("/orv-launcher/token.key");
        QVERIFY(QFile::exists(keyFile));
        QString stored = storedValue(QStringLiteral("TOKEN")).toString();
        if (damage == QLatin1String("tamper")) {
            // Index 10 lies past the six-character orvp1: prefix. Swapping that character between
            // A and B keeps the text well formed but no longer what was saved.
            stored[10] = stored[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("TOKEN"), stored);
        } else if (damage == QLatin1String("mode")) {
            // Read access for others alone is enough to get the key refused, even though the owner
            // can still read it.
            QFile::setPermissions(keyFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        } else if (damage == QLatin1String("delete")) {
            QVERIFY(QFile::remove(keyFile));
        } else {
            // "%%%" is not base64, so the prefix is present but nothing after it can be decoded.
            QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("TOKEN"), QStringLiteral("orvp1:%%%"));
        }
        // The warning must appear, because QTest fails the test if an expected message is never
        // logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("saved login token cannot be read")));
        QCOMPARE(Settings().token(), QString());
    }

    void tempPathIsCreatedUnderTheProgramFolder()
    {
        // The folder must exist after the call. rootPath ends with a slash, so plain concatenation
        // gives the tmp/ path.
        const QString path = Settings::tempPath();
        QVERIFY(path.endsWith(QStringLiteral("/tmp/")));
        QCOMPARE(path, Settings::rootPath() + QStringLiteral("tmp/"));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(Settings::rootPath().endsWith(QLatin1Char('/')));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "Settings_test.moc"
