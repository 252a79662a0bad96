// The real launcher crashing in its event loop (through the crash trigger of builds with tests):
// the dump lands in "crashes" beside it and the crash reporter opens with it.
#include "IsolatedUserEnvironment.h"
#include "LauncherProcess.h"
#include "ScriptedHttpServer.h"
#include "TestPaths.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>

namespace {

// The processes whose command line is exactly this one.
QList<qint64> processesWithCommandLine(const QStringList &commandLine)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray text = file.readAll();
        if (text.endsWith('\0'))
            text.chop(1);
        QStringList arguments;
        for (const QByteArray &argument : text.split('\0'))
            arguments.append(QString::fromLocal8Bit(argument));
        if (arguments == commandLine)
            found.append(pid);
    }
    return found;
}

}

class LauncherCrash_test : public QObject
{
    Q_OBJECT
private slots:
    void crashOpensTheReporterWithTheDump();

private:
    void startLauncher(QProcess &launcher, const QString &folder, const QProcessEnvironment &environment);
};

void LauncherCrash_test::startLauncher(QProcess &launcher, const QString &folder,
                                       const QProcessEnvironment &environment)
{
    launcher.setProcessEnvironment(environment);
    launcher.setWorkingDirectory(folder);
    launcher.setProcessChannelMode(QProcess::MergedChannels);
    launcher.start(folder + QStringLiteral("/launcher"), QStringList());
}

void LauncherCrash_test::crashOpensTheReporterWithTheDump()
{
    QVERIFY2(QFileInfo(TestPaths::launcher()).isExecutable(), "ORV_LAUNCHER must name the built launcher");
    IsolatedUserEnvironment user;
    QTemporaryDir folder;
    QVERIFY(user.isValid() && folder.isValid());
    // The launcher's folder: the program, the crash reporter and the files they read.
    QVERIFY(QFile::copy(TestPaths::launcher(), folder.filePath(QStringLiteral("launcher"))));
    QVERIFY(QFile::copy(QStringLiteral(ORV_CRASH_REPORTER), folder.filePath(QStringLiteral("CrashReporter"))));
    const QString source = TestPaths::sourceDir() + QStringLiteral("/runtime/");
    for (const QString &name : {QStringLiteral("qml"), QStringLiteral("UIStyle.json"), QStringLiteral("config.json"),
                                QStringLiteral("images")})
        QVERIFY(QFile::link(source + name, folder.filePath(name)));
    QVERIFY(QFile::link(TestPaths::binaryDir() + QStringLiteral("/translations"),
                        folder.filePath(QStringLiteral("translations"))));
    ScriptedHttpServer crashService;
    QVERIFY(crashService.listenHttp());
    crashService.setResponse(QStringLiteral("/crash/upload"), ScriptedHttpServer::jsonResponse(200, R"({"crash_id":"9"})"));
    QFile endpoints(folder.filePath(QStringLiteral("api_constants.json")));
    QVERIFY(endpoints.open(QIODevice::WriteOnly));
    endpoints.write(QJsonDocument(QJsonObject{{QStringLiteral("project_id"), QStringLiteral("7")},
                                              {QStringLiteral("crash_upload_url"),
                                               crashService.url(QStringLiteral("/crash/upload")).toString()}})
                        .toJson());
    endpoints.close();
    QSettings(folder.filePath(QStringLiteral("launcher_settings.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("LANGUAGE"), QStringLiteral("ru"));

    QProcess launcher;
    QProcessEnvironment environment = user.processEnvironment();
    environment.insert(QStringLiteral("ORV_TEST_CRASH"), QStringLiteral("null-write"));
    startLauncher(launcher, folder.path(), environment);
    QVERIFY(launcher.waitForFinished(60000));
    const QByteArray output = launcher.readAll();
    QCOMPARE(launcher.exitStatus(), QProcess::CrashExit);
    QVERIFY2(output.contains(LauncherProcess::currentBuildLine().toUtf8()), output.constData());
    QVERIFY2(output.contains("Succeed to write minidump, dump path: "), output.constData());

    const QStringList dumps = QDir(folder.filePath(QStringLiteral("crashes"))).entryList({QStringLiteral("*.dmp")});
    QCOMPARE(dumps.size(), 1);
    const QString dumpPath = folder.filePath(QStringLiteral("crashes/")) + dumps.first().chopped(4);
    QVERIFY(output.contains(dumpPath.toLocal8Bit()));

    // The reporter runs on its own with the dump and the player's language, its window open.
    const QStringList reporterCommandLine = {folder.filePath(QStringLiteral("CrashReporter")),
                                             QStringLiteral("--language"), QStringLiteral("ru"),
                                             QStringLiteral("--dump"), dumpPath};
    QList<qint64> reporters;
    QTRY_VERIFY_WITH_TIMEOUT(!(reporters = processesWithCommandLine(reporterCommandLine)).isEmpty(), 10000);
    QCOMPARE(reporters.size(), 1);
    // A reporter whose window cannot load ends at once; this one stays for the player.
    QTest::qWait(3000);
    QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(reporters.first())));
    QCOMPARE(processesWithCommandLine(reporterCommandLine), reporters);

    // The player starts the launcher again before answering: nothing is sent behind their back.
    QProcess again;
    startLauncher(again, folder.path(), user.processEnvironment());
    QByteArray againOutput;
    QTRY_VERIFY_WITH_TIMEOUT((againOutput += again.readAll()).contains(LauncherProcess::currentBuildLine().toUtf8())
                                 || again.state() == QProcess::NotRunning,
                             30000);
    QVERIFY2(again.state() == QProcess::Running, againOutput.constData());
    // Dumps go out once the first window is drawn, or a second after the start without one.
    QTest::qWait(2500);
    QVERIFY(crashService.requests().isEmpty());
    again.kill();
    again.waitForFinished();

    // With the reporter gone, a dump left in the folder is sent at the next start.
    ::kill(static_cast<pid_t>(reporters.first()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(processesWithCommandLine(reporterCommandLine).isEmpty(), 10000);
    QProcess later;
    startLauncher(later, folder.path(), user.processEnvironment());
    QTRY_COMPARE_WITH_TIMEOUT(crashService.requests().size(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(dumpPath + QStringLiteral(".dmp")), 10000);
    later.kill();
    later.waitForFinished();
}

QTEST_GUILESS_MAIN(LauncherCrash_test)
#include "LauncherCrash_test.moc"
