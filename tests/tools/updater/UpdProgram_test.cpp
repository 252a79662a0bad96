/*
 * Checks that a shipped launcher folder can update itself to the next build, and that an updater
 * stopped partway still leaves a folder that starts. Each test gets a fresh temporary folder and
 * isolated user environment, plus a settings file and game data that every update must leave
 * untouched. launcherUpdatesItself publishes a signed release of a next-build folder, serves it
 * through StandinProcess, and waits for the launcher's output to show both builds and the login
 * window. The interrupted test runs UpdProgram directly with ORV_UPDATER_STOP_AFTER_STEP set, then
 * starts the launcher and checks the build it reports and that no journal or backup files remain.
 */
#include "IsolatedUserEnvironment.h"
#include "LauncherReleasePublisher.h"
#include "StandinProcess.h"
#include "platform/Processes.h"
#include "selfupdate/FolderReplacement.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include "BuildConfig.h"

#include <QtTest>


// This build, and the release the tests publish: the same program one build later.
static const int currentBuild = BuildConfig::buildNumber;
static const int nextBuild = BuildConfig::buildNumber + 1;
namespace {

// Output line both tests wait for as the sign that the launcher reached its login window.
const QString loginWindowLine = QStringLiteral("Create file: \"qml/LoginWindow/LoginWindow.qml\"");

bool copyFolder(const QString &from, const QString &to)
{
    // Walks files only, recursively, and keeps each one's path relative to the source so
    // subfolders are recreated with mkpath; it stops at the first failed copy, leaving a partial
    // folder behind.
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(from).relativeFilePath(path);
        if (relative.endsWith(QLatin1String("CMakeLists.txt")) || relative.endsWith(QLatin1String(".cmake")))
            continue;
        const QString destination = QDir(to).filePath(relative);
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()) || !QFile::copy(path, destination))
            return false;
    }
    return true;
}

bool copyProgram(const QString &from, const QString &to)
{
    // QFile::copy does not overwrite, so an existing target is removed first.
    QFile::remove(to);
    // The owner execute bit is added so the copy can be started even if the source lacks it.
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from) | QFileDevice::ExeOwner);
}

// A launcher folder as it is shipped: the program, its core library (the build's own or the one
// that names itself the next build), the updater program and the files beside them.
bool makeLauncherFolder(const QString &folder, const QString &coreLibrary)
{
    // The && chain stops at the first failure; the runtime files go in before the three binaries
    // are placed beside them.
    return QDir().mkpath(folder) && copyFolder(qEnvironmentVariable("ORV_SOURCE_DIR") + QStringLiteral("/runtime"), folder)
        && copyProgram(qEnvironmentVariable("ORV_LAUNCHER"), folder + QStringLiteral("/launcher"))
        && copyProgram(qEnvironmentVariable("ORV_UPDPROGRAM"), folder + QStringLiteral("/UpdProgram"))
        && copyProgram(coreLibrary, folder + QStringLiteral("/libOrvCore.so.0"));
}

// An open failure is not checked, so a missing file reads as an empty array, which the comparisons
// below then treat as a mismatch.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Rereads the whole file every 100 ms until every text appears somewhere in it; the order in which
// they appear is not checked, and false comes back once the timeout has passed.
bool waitForText(const QString &path, const QStringList &texts, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QString output = QString::fromUtf8(readAll(path));
        if (std::all_of(texts.begin(), texts.end(), [&](const QString &text) { return output.contains(text); }))
            return true;
        QTest::qWait(100);
    }
    return false;
}

// Ends every running process whose executable is this folder's launcher, including launchers
// started by other processes that no QProcess here owns.
void endLaunchersIn(const QString &folder)
{
    const QString program = QFileInfo(folder + QStringLiteral("/launcher")).canonicalFilePath();
    for (const platform::ProcessEntry &process : platform::runningProcesses()) {
        if (QString::fromStdString(process.executablePath) == program)
            platform::terminateProcess(process.pid, 0);
    }
}

}

class UpdProgram_test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void launcherUpdatesItself();
    void interruptedUpdateLeavesStartableLauncher_data();
    void interruptedUpdateLeavesStartableLauncher();

private:
    QProcessEnvironment environment() const;
    void startLauncher(QProcess &process, const QString &outputFile);
    QString launcherFolder() const { return _work->filePath(QStringLiteral("launcher")); }

    // Fresh per test; removing it deletes the launcher folder and all output.
    std::unique_ptr<QTemporaryDir> _work;
    std::unique_ptr<IsolatedUserEnvironment> _user;
};

void UpdProgram_test::initTestCase()
{
    // Each of the five variables must name an existing file, or the whole test case fails with the
    // variable's name as the message.
    for (const char *name : {"ORV_LAUNCHER", "ORV_UPDPROGRAM", "ORV_CORE_CURRENT", "ORV_CORE_NEXT", "ORV_RELEASE_SIGNING_KEY"})
        QVERIFY2(QFile::exists(qEnvironmentVariable(name)), name);
}

void UpdProgram_test::init()
{
    // Recreated for every test and data row, so no row sees files left by another.
    _work = std::make_unique<QTemporaryDir>();
    _user = std::make_unique<IsolatedUserEnvironment>();
    QVERIFY(makeLauncherFolder(launcherFolder(), qEnvironmentVariable("ORV_CORE_CURRENT")));
    // The player's own files, which an update must leave alone.
    QSettings settings(launcherFolder() + QStringLiteral("/launcher_settings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("player"));
    // Written to disk now, before any launcher or updater process reads the folder.
    settings.sync();
    QVERIFY(QDir().mkpath(launcherFolder() + QStringLiteral("/game")));
    QFile game(launcherFolder() + QStringLiteral("/game/data.bin"));
    QVERIFY(game.open(QIODevice::WriteOnly));
    game.write("game data");
}

void UpdProgram_test::cleanup()
{
    // Launchers still running from the folder are ended before it is deleted.
    if (_work)
        endLaunchersIn(launcherFolder());
    _work.reset();
    _user.reset();
}

QProcessEnvironment UpdProgram_test::environment() const
{
    QProcessEnvironment environment = _user->processEnvironment();
    // The copied program finds the core library of its own folder first.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), launcherFolder());
    // A display is forwarded, with the xcb platform, only when the test itself has one.
    if (qEnvironmentVariableIsSet("DISPLAY")) {
        environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return environment;
}

// The output goes to a file that the processes this one starts write to as well.
void UpdProgram_test::startLauncher(QProcess &process, const QString &outputFile)
{
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(launcherFolder());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Append mode lets the launcher, the updater and any relaunched launcher all add to one file,
    // which waitForText then reads.
    process.setStandardOutputFile(outputFile, QIODevice::Append);
    process.start(launcherFolder() + QStringLiteral("/launcher"), QStringList());
    QVERIFY(process.waitForStarted());
}

void UpdProgram_test::launcherUpdatesItself()
{
    const QString staged = _work->filePath(QStringLiteral("staged"));
    // Built with the next core library, so the published release reports nextBuild.
    QVERIFY(makeLauncherFolder(staged, qEnvironmentVariable("ORV_CORE_NEXT")));
    const QString releases = _work->filePath(QStringLiteral("releases"));
    LauncherReleasePublisher::Options options;
    options.stagedFolder = staged;
    options.outputFolder = releases;
    options.keyPath = qEnvironmentVariable("ORV_RELEASE_SIGNING_KEY");
    options.buildNumber = nextBuild;
    options.architecture = QSysInfo::buildCpuArchitecture();
    QString error;
    QVERIFY2(LauncherReleasePublisher::publish(options, &error), qPrintable(error));
    StandinProcess standin;
    QVERIFY2(standin.start(QJsonObject{{QStringLiteral("release_dir"), releases},
                                       {QStringLiteral("releases_file"), releases + QStringLiteral("/releases.json")}}),
             qPrintable(standin.errorString()));
    // Replaced by the standin's constants so the launcher asks the standin for releases.
    QFile::remove(launcherFolder() + QStringLiteral("/api_constants.json"));
    QVERIFY(QFile::copy(standin.apiConstantsPath(), launcherFolder() + QStringLiteral("/api_constants.json")));

    const QString output = _work->filePath(QStringLiteral("output.txt"));
    QProcess oldLauncher;
    startLauncher(oldLauncher, output);
    // The first launcher must exit within 60 s; the rest of the update happens in processes it
    // starts, which keep appending to the same output.
    QVERIFY2(oldLauncher.waitForFinished(60000), readAll(output).constData());
    QVERIFY2(waitForText(output, {QStringLiteral("Current build: %1").arg(currentBuild), QStringLiteral("Use --updated flag!"),
                                  QStringLiteral("Current build: %1").arg(nextBuild), loginWindowLine},
                         60000),
             readAll(output).constData());

    // Afterwards the core library must match the next build byte for byte, with no journal,
    // untouched player data and settings, and no .orv-old or .orv-new files.
    QCOMPARE(readAll(launcherFolder() + QStringLiteral("/libOrvCore.so.0")), readAll(qEnvironmentVariable("ORV_CORE_NEXT")));
    QVERIFY(!QFile::exists(launcherFolder() + QLatin1Char('/') + FolderReplacement::journalName));
    QCOMPARE(readAll(launcherFolder() + QStringLiteral("/game/data.bin")), QByteArray("game data"));
    QSettings settings(launcherFolder() + QStringLiteral("/launcher_settings.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("LOGIN")).toString(), QStringLiteral("player"));
    const QStringList leftovers = QDir(launcherFolder()).entryList({QStringLiteral("*.orv-old"), QStringLiteral("*.orv-new")});
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
}

void UpdProgram_test::interruptedUpdateLeavesStartableLauncher_data()
{
    // Where the updater is stopped, counted in the steps of its work; the expected build after it.
    QTest::addColumn<QString>("point");
    QTest::addColumn<int>("expectedBuild");
    // Only the last row, stopped after the commit step, expects the next build to start.
    QTest::newRow("while copying the new files") << "first copy" << currentBuild;
    QTest::newRow("journal written") << "journal" << currentBuild;
    QTest::newRow("halfway through the swap") << "half swapped" << currentBuild;
    QTest::newRow("after the last swap") << "all swapped" << currentBuild;
    QTest::newRow("installed, backups still there") << "committed" << nextBuild;
}

void UpdProgram_test::interruptedUpdateLeavesStartableLauncher()
{
    QFETCH(QString, point);
    QFETCH(int, expectedBuild);
    const QString extracted = launcherFolder() + QStringLiteral("/tmp_launcher_updates");
    // The next-build files are placed where the updater looks for an extracted update, and the
    // updater is run from there.
    QVERIFY(makeLauncherFolder(extracted, qEnvironmentVariable("ORV_CORE_NEXT")));
    int files = 0;
    for (QDirIterator it(extracted, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    // Turns each point into a step count from the number of files; with 10 files the stop steps
    // are 1, 11, 16, 21 and 22.
    const QHash<QString, int> steps{{QStringLiteral("first copy"), 1},
                                    {QStringLiteral("journal"), files + 1},
                                    {QStringLiteral("half swapped"), files + 1 + files / 2},
                                    {QStringLiteral("all swapped"), 2 * files + 1},
                                    {QStringLiteral("committed"), 2 * files + 2}};

    QProcess updater;
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("ORV_UPDATER_STOP_AFTER_STEP"), QString::number(steps.value(point)));
    updater.setProcessEnvironment(environment);
    updater.setWorkingDirectory(extracted);
    updater.setProcessChannelMode(QProcess::ForwardedChannels);
    // The target is the launcher folder itself, so the interrupted update works on the folder that
    // is started below.
    updater.start(extracted + QStringLiteral("/UpdProgram"),
                  {QStringLiteral("--pid"), QStringLiteral("0"), QStringLiteral("--target"), launcherFolder(),
                   QStringLiteral("--launcher"), launcherFolder() + QStringLiteral("/launcher")});
    QVERIFY(updater.waitForFinished(30000));
    // Exit code 137 is required; any other code, including a normal 0, fails the row.
    QCOMPARE(updater.exitCode(), 137);

    const QString output = _work->filePath(QStringLiteral("output.txt"));
    QProcess launcher;
    startLauncher(launcher, output);
    // Whatever state the stop left, the launcher must come up at the expected build and reach its
    // login window within 30 s.
    QVERIFY2(waitForText(output, {QStringLiteral("Current build: %1").arg(expectedBuild), loginWindowLine}, 30000),
             readAll(output).constData());
    launcher.kill();
    launcher.waitForFinished();
    // The checks run only after that start, so the launcher run must have cleared away any journal
    // and backup files the stop left.
    QVERIFY(!QFile::exists(launcherFolder() + QLatin1Char('/') + FolderReplacement::journalName));
    const QStringList leftovers = QDir(launcherFolder()).entryList({QStringLiteral("*.orv-old"), QStringLiteral("*.orv-new")});
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
    QCOMPARE(readAll(launcherFolder() + QStringLiteral("/game/data.bin")), QByteArray("game data"));
}

// Runs without a GUI application object; only the launched processes use a display.
QTEST_GUILESS_MAIN(UpdProgram_test)
#include "UpdProgram_test.moc"
