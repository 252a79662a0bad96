/*
 * Registers a recording shell script as the orv: URL handler in a fresh isolated user environment,
 * then checks the result with desktop tooling. The checks are desktop-file-validate on the entry,
 * gio and xdg-open launching it, and the contents of mimeapps.list. The recorder writes its
 * arguments to a file next to itself, and recordedArguments polls for that file, so each test sees
 * exactly what the desktop passed to the program. run gives the external tools the isolated
 * environment plus a display name. init builds a new environment before every test and every data
 * row.
 */
#include "platform/UrlScheme.h"

#include "IsolatedUserEnvironment.h"

#include <QtTest>

// The registered handler is checked the way desktops use it: validated, then launched by
// real launchers (gio for any path, xdg-open for the common case) with a recording program.
class UrlSchemeTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<IsolatedUserEnvironment> _user;

    // A program at the given path that writes its arguments, one per line, beside itself.
    QString writeRecorder(const QString &folder, const QString &name)
    {
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return QString();
        // The redirect covers the whole loop and uses >, so each launch replaces arguments.txt
        // with one line per argument.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/arguments.txt\"\n");
        script.close();
        // The launchers execute the file directly, so the owner execute bit is required.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    QStringList recordedArguments(const QString &folder)
    {
        QFile file(folder + QStringLiteral("/arguments.txt"));
        // Waits up to 100 times 50 ms, five seconds in all, because the launcher may return before
        // the program has written the file.
        for (int i = 0; i < 100 && !file.exists(); ++i)
            QTest::qWait(50);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the empty piece after the final newline.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool registerProgram(const QString &program)
    {
        platform::UrlSchemeRegistration registration;
        registration.scheme = "orv";
        registration.description = "URL:ORV Protocol";
        registration.executablePath = program.toStdString();
        return platform::registerUrlScheme(registration);
    }
    int run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = _user->processEnvironment();
        // xdg-open looks up scheme handlers only for a graphical session; no server is needed.
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
        // XDG_CURRENT_DESKTOP is removed so the outcome does not follow the desktop of the session
        // running the tests.
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // A run still going after 20 seconds counts as -1, which no compared exit code equals.
        if (!process.waitForFinished(20000))
            return -1;
        return process.exitCode();
    }

private slots:
    void init()
    {
        // A new environment per test and per data row keeps registrations and files from earlier
        // rows out of the next one.
        _user = std::make_unique<IsolatedUserEnvironment>();
        _user->applyToCurrentProcess();
    }

    void awkwardPathsStillStartTheProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("launchWithGio");
        QTest::newRow("plain") << "games/orv" << true;
        QTest::newRow("spaces") << "My Games/Orv Launcher" << true;
        // Each row puts the recorder under a folder whose name has to be quoted correctly in the
        // registered entry.
        QTest::newRow("quotes") << "Bob's \"best\" games" << true;
        QTest::newRow("shell characters") << "cost $HOME `id` ; & | (x)" << true;
        // GLib looks for the program before it undoes the %% escape, so only the validator
        // can judge this entry here.
        QTest::newRow("percent") << "100% fun %u %f" << false;
        QTest::newRow("backslash") << "back\\slash" << true;
    }
    void awkwardPathsStillStartTheProgram()
    {
        QFETCH(QString, folder);
        QFETCH(bool, launchWithGio);
        const QString programFolder = _user->path(QStringLiteral("programs/") + folder);
        const QString program = writeRecorder(programFolder, QStringLiteral("launcher"));
        QVERIFY(!program.isEmpty());
        QVERIFY(registerProgram(program));

        const QString entry = QString::fromStdString(platform::urlSchemeRegistrationLocation("orv"));
        // The generated entry must pass desktop-file-validate with exit code 0 before any launch.
        QCOMPARE(run(QStringLiteral("desktop-file-validate"), {entry}), 0);
        if (!launchWithGio)
            return;

        // The & and @ in the address would be special to a shell; they must still arrive
        // unchanged.
        const QString address = QStringLiteral("orv://token=abc&email=p@example.com");
        QCOMPARE(run(QStringLiteral("gio"), {QStringLiteral("launch"), entry, address}), 0);
        // The registered entry passes "--" ahead of the address, so the program receives exactly
        // two arguments.
        QCOMPARE(recordedArguments(programFolder), (QStringList{QStringLiteral("--"), address}));
    }

    void xdgOpenHandsTheAddressToTheProgram()
    {
        const QString programFolder = _user->path(QStringLiteral("programs/orv"));
        QVERIFY(registerProgram(writeRecorder(programFolder, QStringLiteral("launcher"))));
        const QString address = QStringLiteral("orv://token=a&email=b");
        // Here the handler is found through the user's scheme default, instead of being named
        // directly as with gio launch.
        QCOMPARE(run(QStringLiteral("xdg-open"), {address}), 0);
        QCOMPARE(recordedArguments(programFolder), (QStringList{QStringLiteral("--"), address}));
    }

    void otherDefaultsOfTheUserAreKept()
    {
        QFile mimeapps(_user->configHome() + QStringLiteral("/mimeapps.list"));
        QVERIFY(mimeapps.open(QIODevice::WriteOnly));
        // Pre-existing defaults, a second section and an older orv handler.
        mimeapps.write("[Default Applications]\ntext/html=browser.desktop\nx-scheme-handler/orv=old.desktop\n\n"
                       "[Added Associations]\nimage/png=viewer.desktop;\n");
        mimeapps.close();
        QVERIFY(registerProgram(writeRecorder(_user->path(QStringLiteral("p")), QStringLiteral("launcher"))));
        QVERIFY(mimeapps.open(QIODevice::ReadOnly));
        const QByteArray text = mimeapps.readAll();
        QVERIFY(text.contains("text/html=browser.desktop\n"));
        QVERIFY(text.contains("[Added Associations]\nimage/png=viewer.desktop;\n"));
        // The orv default now names the launcher's entry, exactly once. The older handler is gone,
        // while the other lines survive byte for byte.
        QVERIFY(text.contains("x-scheme-handler/orv=orv-launcher-url-handler.desktop\n"));
        QVERIFY(!text.contains("old.desktop"));
        QCOMPARE(text.count("x-scheme-handler/orv="), 1);
    }

    void controlCharactersAreRefused()
    {
        // A newline in the executable path makes registration fail; the path is never created.
        QVERIFY(!registerProgram(_user->path(QStringLiteral("bad\nname/launcher"))));
    }
};

QTEST_GUILESS_MAIN(UrlSchemeTest)
#include "UrlScheme_test.moc"
