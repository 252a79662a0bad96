/*
 * Tests platform::registerUrlScheme inside an IsolatedUserEnvironment that init creates fresh for
 * each test and applies to this process. writeRecorder creates a shell script that records its
 * arguments, and registerProgram registers that script as the orv handler. run starts desktop
 * tools with the isolated environment, and recordedArguments waits for the script's list. Other
 * tests check that mimeapps.list keeps the user's other entries, stays a link when it is one, and
 * that a failed registration sets lastUrlSchemeError.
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
        // mkpath creates every missing folder, including names with quotes, spaces or newlines.
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return QString();
        // Written beside and renamed, so that the test never reads a list still being written.
        script.write("#!/bin/sh\nd=$(dirname \"$0\")\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/arguments.part\"\n"
                     "mv \"$d/arguments.part\" \"$d/arguments.txt\"\n");
        script.close();
        // Adding the owner's execute bit lets the registered entry run the script directly.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    QStringList recordedArguments(const QString &folder)
    {
        QFile file(folder + QStringLiteral("/arguments.txt"));
        // Polls up to 300 times at 50 ms, 15 seconds in all, for the renamed list. If it never
        // appears, the empty result fails the compare.
        for (int i = 0; i < 300 && !file.exists(); ++i)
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
        // Without XDG_CURRENT_DESKTOP, xdg-open chooses no desktop-specific way to open the
        // address.
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // A tool still running after 20 seconds gives -1, which no expected exit code matches.
        if (!process.waitForFinished(20000))
            return -1;
        return process.exitCode();
    }

private slots:
    void init()
    {
        _user = std::make_unique<IsolatedUserEnvironment>();
        _user->applyToCurrentProcess();
    }

    // Wherever the launcher is installed, both common openers start it with the address.
    void awkwardPathsStillStartTheProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "games/orv";
        QTest::newRow("space") << "My Games/Orv Launcher";
        QTest::newRow("single quote") << "Bob's games";
        QTest::newRow("double quote") << "the \"best\" games";
        // Percent signs, and the field codes they can form, must reach the program as part of its
        // path, not be expanded.
        QTest::newRow("percent") << "100% fun %u %f";
        QTest::newRow("dollar") << "cost $HOME";
        QTest::newRow("backquote") << "run `id`";
        QTest::newRow("backslash") << "back\\slash";
        QTest::newRow("shell characters") << "a ; & | (x) < > * ? #";
        QTest::newRow("newline") << "two\nlines";
    }
    void awkwardPathsStillStartTheProgram()
    {
        QFETCH(QString, folder);
        // The folder lies under programs/ in the isolated home, so the registered path carries the
        // row's characters.
        const QString programFolder = _user->path(QStringLiteral("programs/") + folder);
        const QString program = writeRecorder(programFolder, QStringLiteral("launcher"));
        QVERIFY(!program.isEmpty());
        QVERIFY2(registerProgram(program), platform::lastUrlSchemeError().c_str());

        const QString entry = QString::fromStdString(platform::urlSchemeRegistrationLocation("orv"));
        // desktop-file-validate must accept the written entry for every awkward path before it is
        // launched.
        QCOMPARE(run(QStringLiteral("desktop-file-validate"), {entry}), 0);

        const QString address = QStringLiteral("orv://token=abc&email=p@example.com");
        const QString recorded = programFolder + QStringLiteral("/arguments.txt");
        QCOMPARE(run(QStringLiteral("xdg-open"), {address}), 0);
        // The recorder must receive -- and then the address as two separate arguments, whatever
        // the path holds.
        QCOMPARE(recordedArguments(programFolder), (QStringList{QStringLiteral("--"), address}));
        // The list is removed between openers, so the second wait sees gio's run rather than the
        // file left by xdg-open.
        QVERIFY(QFile::remove(recorded));
        QCOMPARE(run(QStringLiteral("gio"), {QStringLiteral("open"), address}), 0);
        QCOMPARE(recordedArguments(programFolder), (QStringList{QStringLiteral("--"), address}));
    }

    // A mimeapps.list kept elsewhere (a dotfiles folder) stays a link; its target gets the change.
    void linkedListOfDefaultsIsWrittenThrough()
    {
        const QString target = _user->path(QStringLiteral("dotfiles/mimeapps.list"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Default Applications]\ntext/html=browser.desktop\n");
        file.close();
        QDir().mkpath(_user->configHome());
        const QString link = _user->configHome() + QStringLiteral("/mimeapps.list");
        // The configured mimeapps.list becomes a symbolic link to the dotfiles target.
        QVERIFY(QFile::link(target, link));

        QVERIFY(registerProgram(writeRecorder(_user->path(QStringLiteral("p")), QStringLiteral("launcher"))));
        // After registering, the link must still point at the same target, and the target file
        // must hold both the user's old entry and the new handler line.
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("text/html=browser.desktop\n"));
        QVERIFY(text.contains("x-scheme-handler/orv=orv-launcher-url-handler.desktop\n"));
    }

    void otherDefaultsOfTheUserAreKept()
    {
        QFile mimeapps(_user->configHome() + QStringLiteral("/mimeapps.list"));
        QVERIFY(mimeapps.open(QIODevice::WriteOnly));
        // An old orv handler and a second section are present, so the test shows the entry is
        // replaced in place and the other section survives.
        mimeapps.write("[Default Applications]\ntext/html=browser.desktop\nx-scheme-handler/orv=old.desktop\n\n"
                       "[Added Associations]\nimage/png=viewer.desktop;\n");
        mimeapps.close();
        QVERIFY(registerProgram(writeRecorder(_user->path(QStringLiteral("p")), QStringLiteral("launcher"))));
        QVERIFY(mimeapps.open(QIODevice::ReadOnly));
        const QByteArray text = mimeapps.readAll();
        QVERIFY(text.contains("text/html=browser.desktop\n"));
        QVERIFY(text.contains("[Added Associations]\nimage/png=viewer.desktop;\n"));
        QVERIFY(text.contains("x-scheme-handler/orv=orv-launcher-url-handler.desktop\n"));
        QVERIFY(!text.contains("old.desktop"));
        // Exactly one orv handler line remains after the replacement.
        QCOMPARE(text.count("x-scheme-handler/orv="), 1);
    }

    void failureIsExplained()
    {
        // The data folder is a file: nothing can be registered, and the reason is given.
        QFile blocker(_user->dataHome());
        // The data home folder is removed and a plain file is made at its path, so nothing can be
        // written under it.
        QDir(_user->dataHome()).removeRecursively();
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Registration must report failure and leave a non-empty reason in lastUrlSchemeError.
        QVERIFY(!registerProgram(_user->path(QStringLiteral("p/launcher"))));
        QVERIFY(!platform::lastUrlSchemeError().empty());
    }
};

QTEST_GUILESS_MAIN(UrlSchemeTest)
#include "UrlScheme_test.moc"
