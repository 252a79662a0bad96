/*
 * Runs the built launcher as real processes against a fresh IsolatedUserEnvironment and a fresh
 * QTemporaryDir working folder, both created in init before every test. As a result, no test sees
 * another's log file, token file or running instance. The helpers start a launcher with that
 * shared environment and wait for its current-build line, which shows that start-up got past the
 * single-instance check. The tests then assert on the captured output, the log file in the working
 * folder, the hand-off token file under the runtime folder, and the URL handler entry under the
 * data home.
 */
#include "BuildConfig.h"
#include "IsolatedUserEnvironment.h"
#include "LauncherProcess.h"
#include "TestPaths.h"

#include <QtTest>

#include <unistd.h>

// Start-up as a player meets it: real launcher processes in their own working folders.
class StartupTest : public QObject
{
    Q_OBJECT
private:
    // Replaced in init for every test, so each test runs with its own user folders.
    std::unique_ptr<IsolatedUserEnvironment> _user;
    std::unique_ptr<QTemporaryDir> _work;

    // Every process shares the current test's working folder and user environment. Only the
    // program path varies, as it does for the copied launcher.
    std::unique_ptr<LauncherProcess> launcher(const QString &program = TestPaths::launcher())
    {
        return std::make_unique<LauncherProcess>(program, _work->path(), _user->processEnvironment());
    }
    std::unique_ptr<LauncherProcess> startFirstInstance(const QStringList &arguments = {})
    {
        auto first = launcher();
        first->start(arguments);
        // A missing build line only produces a warning here, with the output printed. The caller's
        // own checks then fail with that output as context.
        if (!first->waitForOutput(LauncherProcess::currentBuildLine()))
            qWarning().noquote() << first->output();
        return first;
    }
    QString tokenFile() const
    {
        // The file a hand-off writes the address into, under the isolated user's runtime folder;
        // the name is used exactly as written.
        return _user->runtimeDir() + QStringLiteral("/orv-launcher/5e21ef5a-8cf1-45f5-b999-9239ea2c4fed");
    }
    QByteArray logText() const
    {
        QFile file(_work->filePath(QStringLiteral("launcher_log.txt")));
        // The open result is not checked: a missing file gives an empty QByteArray, which the
        // callers' checks then reject.
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(TestPaths::launcher()).isExecutable(), "ORV_LAUNCHER must name the built launcher");
    }
    void init()
    {
        _user = std::make_unique<IsolatedUserEnvironment>();
        _work = std::make_unique<QTemporaryDir>();
    }

    void secondInstanceIsRefusedWithoutTouchingItsFlags()
    {
        auto first = startFirstInstance();
        QVERIFY(first->output().contains(LauncherProcess::currentBuildLine()));

        auto second = launcher();
        // These flags would otherwise produce a log file and a message about the updated flag. The
        // checks below require neither, showing that the refusal comes before any flag is handled.
        second->start({QStringLiteral("-log"), QStringLiteral("--updated")});
        QVERIFY(second->waitForExit());
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(second->output().contains(QStringLiteral("Another instance of Orv client already exist!")));
        QVERIFY(second->output().contains(QStringLiteral("Another instance is launched. Abort!")));
        QVERIFY(!second->output().contains(QStringLiteral("Use --updated flag!")));
        QVERIFY(!QFile::exists(_work->filePath(QStringLiteral("launcher_log.txt"))));
        // The launcher that runs was asked to show itself.
        QVERIFY2(first->waitForOutput(QStringLiteral("The launcher was started again: its window comes to the front.")),
                 qPrintable(first->output()));
    }

    void copyInAnotherFolderRunsBesideTheFirst()
    {
        auto first = startFirstInstance();
        QTemporaryDir otherFolder;
        // The same binary at another path: the second run must reach its own build line and never
        // print an "Another instance" message.
        const QString copy = otherFolder.filePath(QStringLiteral("launcher"));
        QVERIFY(QFile::copy(TestPaths::launcher(), copy));
        auto second = launcher(copy);
        second->start({});
        QVERIFY2(second->waitForOutput(LauncherProcess::currentBuildLine()), qPrintable(second->output()));
        QVERIFY(!second->output().contains(QStringLiteral("Another instance")));
    }

    void addressIsHandedOverWhileAnotherInstanceRuns_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "orv://token=abc&email=p@example.com";
        QTest::newRow("non-ASCII") << QString::fromUtf8("orv://token=\xc3\xa9t\xc3\xa9&email=\xe7\x8e\xa9\xe5\xae\xb6@example.com");
        QTest::newRow("empty") << QString();
    }
    void addressIsHandedOverWhileAnotherInstanceRuns()
    {
        QFETCH(QString, address);
        auto first = startFirstInstance();
        QDir().mkpath(QFileInfo(tokenFile()).absolutePath());
        QFile previous(tokenFile());
        QVERIFY(previous.open(QIODevice::WriteOnly));
        // The token file is pre-filled with 200 bytes, more than any address row holds. The exact
        // comparison then shows the old content is fully replaced; the empty row therefore expects
        // an empty file.
        previous.write(QByteArray(200, 'x'));
        previous.close();

        auto handOff = launcher();
        handOff->start({QStringLiteral("--"), address});
        QVERIFY(handOff->waitForExit());
        QCOMPARE(handOff->exitCode(), 0);
        QFile written(tokenFile());
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The address must arrive as UTF-8 bytes, which the non-ASCII row checks.
        QCOMPARE(written.readAll(), address.toUtf8());
    }

    void handOffNeverWritesThroughALink()
    {
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("unchanged");
        file.close();
        QDir().mkpath(QFileInfo(tokenFile()).absolutePath());
        // The token path is a symbolic link to a file outside the runtime folder. The hand-off
        // must still exit with 0, and the link target must keep its "unchanged" content.
        QVERIFY(QFile::link(victim, tokenFile()));

        auto handOff = launcher();
        handOff->start({QStringLiteral("--"), QStringLiteral("orv://token=stolen")});
        QVERIFY(handOff->waitForExit());
        QCOMPARE(handOff->exitCode(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("unchanged"));
    }

    // What follows "--" is never read by Qt as one of its own options.
    void qtOptionAfterDoubleDashIsIgnored()
    {
        // Three entries: the hand-off, whatever the address looks like.
        auto handOff = launcher();
        // "-reverse" is a Qt option, but here it is the address, so it must be written verbatim to
        // the token file.
        handOff->start({QStringLiteral("--"), QStringLiteral("-reverse")});
        QVERIFY2(handOff->waitForExit(), qPrintable(handOff->output()));
        QCOMPARE(handOff->exitCode(), 0);
        QFile written(tokenFile());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("-reverse"));

        // Four entries: a normal start, on the platform of the environment, not the one named.
        auto normal = launcher();
        // Had Qt read "-platform", it would look for a platform that does not exist. Reaching the
        // build line without ever naming it shows Qt never saw the option.
        normal->start({QStringLiteral("--"), QStringLiteral("-platform"), QStringLiteral("orv-no-such-platform")});
        QVERIFY2(normal->waitForOutput(LauncherProcess::currentBuildLine()), qPrintable(normal->output()));
        QVERIFY(!normal->output().contains(QStringLiteral("orv-no-such-platform")));
    }

    void logFileCollectsOneHeaderPerRun()
    {
        // Both runs share one working folder, so their headers land in one log file and each count
        // below must be exactly 2.
        for (int run = 0; run < 2; ++run) {
            auto instance = startFirstInstance({QStringLiteral("-log")});
            // This folder has no window files: the first window fails to load, after its debug line.
            QVERIFY(instance->waitForOutput(QStringLiteral("Loading window failed!")));
            instance->kill();
            // "Create file:" is a debug line, so it must reach the file and never the process
            // output.
            QVERIFY(!instance->output().contains(QStringLiteral("Create file:")));
        }
        const QByteArray text = logText();
        // Debug lines go into the file, info lines to standard output only.
        QCOMPARE(text.count("Create file: \"qml/LauncherUpdateWindow/LauncherUpdateWindow.qml\"\n"), 2);
        QVERIFY(!text.contains("Loading window failed!"));
        QCOMPARE(text.count("      Start log session\n"), 2);
        // The file opens with a rule of 70 "=" characters and then the session header, so nothing
        // is written before the first header.
        QVERIFY(text.startsWith(QByteArray(70, '=') + "\n      Start log session\n"));
        QCOMPARE(text.count("      Launcher version: " + BuildConfig::versionText.toUtf8() + "\n"), 2);
        QVERIFY(!text.contains("Fake launcher version"));
        // Without -version, neither a fake-version line nor the build line belongs in the file.
        QVERIFY(!text.contains("Current build"));
    }

    void unopenableLogFileIsSkippedSilently_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder of that name") << QStringLiteral("folder");
        QTest::newRow("a link into a missing folder") << QStringLiteral("dangling link");
        QTest::newRow("a read-only working folder") << QStringLiteral("read-only");
    }
    void unopenableLogFileIsSkippedSilently()
    {
        QFETCH(QString, kind);
        const QString logPath = _work->filePath(QStringLiteral("launcher_log.txt"));
        if (kind == QLatin1String("folder")) {
            // A folder, a link into a missing folder, and a working folder without write
            // permission each make the log file unopenable in a different way.
            QVERIFY(QDir().mkpath(logPath));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(_work->filePath(QStringLiteral("missing/launcher_log.txt")), logPath));
        } else {
            // Root ignores permission bits, so the read-only case could not fail and is skipped.
            if (::geteuid() == 0)
                QSKIP("permissions do not bind root");
            QVERIFY(QFile::setPermissions(_work->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        auto instance = startFirstInstance({QStringLiteral("-log"), QStringLiteral("-version"), QStringLiteral("7")});
        // Start-up goes on to the first window; later debug lines are lost, info lines still show.
        const bool reachedWindow = instance->waitForOutput(QStringLiteral("Loading window failed!"));
        instance->kill();
        // Write permission is restored before any check can fail, so QTemporaryDir can still
        // remove the folder.
        QFile::setPermissions(_work->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(reachedWindow, qPrintable(instance->output()));
        QVERIFY(instance->output().contains(LauncherProcess::currentBuildLine()));
        // isFile rather than exists, because the folder and link cases leave something at that
        // path on purpose.
        QVERIFY(!QFileInfo(logPath).isFile());
    }

    void customVersionAppearsInTheHeader()
    {
        auto instance = startFirstInstance({QStringLiteral("-version"), QStringLiteral("-log")});
        // "-version" takes "-log" as its value. Since hasFlag searches every argument, "-log" also
        // switches the log file on, which is why the header can be read below.
        QVERIFY(instance->output().contains(QStringLiteral("Use custom version: \"-log\"")));
        instance->kill();
        QVERIFY(logText().contains("      Fake launcher version: -log\n"));
    }

    void flagsAreCaseSensitive()
    {
        // Upper-case spellings must be ignored, leaving no custom version and no log file.
        auto instance = startFirstInstance({QStringLiteral("-Log"), QStringLiteral("-VERSION"), QStringLiteral("x")});
        // The launcher must really have run its flag steps for the absence below to mean anything.
        QVERIFY2(instance->output().contains(LauncherProcess::currentBuildLine()), qPrintable(instance->output()));
        QVERIFY(!instance->output().contains(QStringLiteral("Use custom version")));
        instance->kill();
        QVERIFY(!QFile::exists(_work->filePath(QStringLiteral("launcher_log.txt"))));
    }

    void logLinesAreTheLaunchersOwnTexts()
    {
        auto instance = startFirstInstance();
        instance->kill();
        const QString output = instance->output();
        // The language line must start a line: either first in the output or right after a
        // newline.
        QVERIFY2(output.contains(QStringLiteral("\nSet application language: ")) || output.startsWith(QStringLiteral("Set application language: ")),
                 qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("orv.")), qPrintable(output));
    }

    void urlSchemeIsRegisteredForThisProgram()
    {
        auto instance = startFirstInstance();
        // Registered once the first window is drawn (or a second after the start without one).
        QFile entry(_user->dataHome() + QStringLiteral("/applications/orv-launcher-url-handler.desktop"));
        // Polls for up to 10 seconds, because the entry appears only after the first window is
        // shown, not at start.
        QTRY_VERIFY_WITH_TIMEOUT(entry.exists(), 10000);
        instance->kill();
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        QVERIFY(text.contains("MimeType=x-scheme-handler/orv;"));
        // The entry starts a small script, which starts this program with the address.
        const QString script = _user->dataHome() + QStringLiteral("/orv-launcher/orv-url-handler");
        // The entry passes the address to the script as %u. The script in turn calls the
        // launcher's quoted path with "--" before "$@", so the address arrives as a hand-off.
        QVERIFY(text.contains("Exec=" + script.toUtf8() + " %u\n"));
        QFile scriptFile(script);
        QVERIFY(scriptFile.open(QIODevice::ReadOnly));
        QVERIFY(scriptFile.readAll().contains("'" + TestPaths::launcher().toUtf8() + "' -- \"$@\""));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "Startup_test.moc"
