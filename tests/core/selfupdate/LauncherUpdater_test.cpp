/*
 * Tests LauncherUpdater against a release service. Each case runs in a fresh temporary folder made
 * current, with the stage cleared and the verified launcher build reset to 0. publish signs a
 * release for a build with the key file named by ORV_RELEASE_SIGNING_KEY; the release holds an
 * updater script and a readme. startStandin launches a StandinProcess over those releases and
 * loads its api constants, while useReleaseService aims the updater at a ScriptedHttpServer
 * instead. Cases cover no newer build, installing a newer one, answers refused as NotVerified, the
 * query sent, and a service that is down or stalls.
 */
#include "BuildConfig.h"
#include "selfupdate/LauncherUpdater.h"

#include "LauncherReleasePublisher.h"
#include "ScriptedHttpServer.h"
#include "StandinProcess.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The updater program of the test release: it only records that it was started, and how.
const QByteArray updaterScript = "#!/bin/sh\necho \"$@\" > ../updater-started.txt\n";

// Parent folders are created first. QVERIFY here marks the case failed but only returns from this
// helper, so the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // Only the owner execute bit is added, which is what the hand-over needs to start the script.
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QJsonObject readJson(const QString &path)
{
    // A missing file gives no bytes, and fromJson of no bytes yields an empty object.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

}

// The release the tests publish: this program one build later.
static const int nextBuild = BuildConfig::buildNumber + 1;

// Slots run in declaration order, and init and cleanup wrap every slot and every data row.
class LauncherUpdater_test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void currentBuildMovesOn();
    void refusedAnswers_data();
    void refusedAnswers();
    void queryForms_data();
    void queryForms();
    void serviceDownOrStalling_data();
    void serviceDownOrStalling();
    // Last: the hand-over quits the application, which ends every later event loop at once.
    void newerBuildIsInstalled();

private:
    bool publish(int build, const QString &stage = QString());
    bool startStandin();
    void useReleaseService(const QUrl &latestAddress);

    // Current directory at start, restored in cleanup before _work is deleted, so the process is
    // never left inside a removed folder.
    QString _previousFolder;
    std::unique_ptr<QTemporaryDir> _work;
    std::unique_ptr<StandinProcess> _standin;
    // Output folder of publish; startStandin passes it to the standin only once releases.json
    // exists there.
    QString _releases;
};

void LauncherUpdater_test::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    _previousFolder = QDir::currentPath();
    // Only checks that the named key file exists; publish and refusedAnswers read the same path.
    QVERIFY2(QFile::exists(qEnvironmentVariable("ORV_RELEASE_SIGNING_KEY")), "ORV_RELEASE_SIGNING_KEY must name the demo key");
}

void LauncherUpdater_test::init()
{
    _work = std::make_unique<QTemporaryDir>();
    // The updater's relative files (launcher_update.zip, tmp_launcher_updates,
    // updater-started.txt) are looked for here by relative name.
    QVERIFY(QDir::setCurrent(_work->path()));
    _releases = _work->filePath(QStringLiteral("releases"));
    // Settings is a process-wide singleton, so the stage and the verified build are reset for each
    // case. The rollback row raises the verified build, and queryForms sets a stage.
    Quillon::Settings::instance().setStage(QString());
    Quillon::Settings::instance().setVerifiedLauncherBuild(0);
}

void LauncherUpdater_test::cleanup()
{
    // The standin is destroyed first, then the old folder is restored, and only then is the work
    // folder it served releases from removed.
    _standin.reset();
    QDir::setCurrent(_previousFolder);
    _work.reset();
}

bool LauncherUpdater_test::publish(int build, const QString &stage)
{
    const QString staged = _work->filePath(QStringLiteral("staged"));
    // The staged folder is overwritten on each call. The readme records the build so
    // newerBuildIsInstalled can tell which release was unpacked.
    writeFile(staged + QStringLiteral("/UpdProgram"), updaterScript, true);
    writeFile(staged + QStringLiteral("/readme.txt"), "build " + QByteArray::number(build));
    LauncherReleasePublisher::Options options;
    options.stagedFolder = staged;
    options.outputFolder = _releases;
    options.keyPath = qEnvironmentVariable("ORV_RELEASE_SIGNING_KEY");
    options.buildNumber = build;
    options.stage = stage;
    // Same architecture string that queryForms expects in the request query.
    options.architecture = QSysInfo::buildCpuArchitecture();
    QString error;
    const bool ok = LauncherReleasePublisher::publish(options, &error);
    if (!ok)
        qWarning() << error;
    return ok;
}

bool LauncherUpdater_test::startStandin()
{
    _standin = std::make_unique<StandinProcess>();
    QJsonObject overrides;
    // With nothing published, no overrides are passed; currentBuildMovesOn publishes nothing and
    // relies on that.
    if (QFile::exists(_releases + QStringLiteral("/releases.json"))) {
        overrides.insert(QStringLiteral("release_dir"), _releases);
        overrides.insert(QStringLiteral("releases_file"), _releases + QStringLiteral("/releases.json"));
    }
    if (!_standin->start(overrides)) {
        qWarning() << _standin->errorString();
        return false;
    }
    return Quillon::UrlsManager::instance().init(_standin->apiConstantsPath());
}

void LauncherUpdater_test::useReleaseService(const QUrl &latestAddress)
{
    // The file holds only project_id and launcher_update_url, so the check goes straight to
    // latestAddress.
    const QString path = _work->filePath(QStringLiteral("api_constants.json"));
    writeFile(path, QJsonDocument(QJsonObject{{QStringLiteral("project_id"), QStringLiteral("7")},
                                              {QStringLiteral("launcher_update_url"), latestAddress.toString()}})
                        .toJson());
    QVERIFY(Quillon::UrlsManager::instance().init(path));
}

void LauncherUpdater_test::currentBuildMovesOn()
{
    QVERIFY(startStandin());
    LauncherUpdater updater;
    QSignalSpy checked(&updater, &LauncherUpdater::checkingFinished);
    QSignalSpy phase(&updater, &LauncherUpdater::phaseChanged);
    // With nothing newer published, checkingFinished must carry false within 5 s, and no phase may
    // start or be set.
    updater.checkUpdates();
    QVERIFY(checked.wait(5000));
    QCOMPARE(checked.at(0).at(0).toBool(), false);
    QCOMPARE(phase.count(), 0);
    QVERIFY(updater.phase().isNull());
}

void LauncherUpdater_test::newerBuildIsInstalled()
{
    QVERIFY(publish(nextBuild));
    QVERIFY(startStandin());
    // Leftovers of an earlier run go when the updater is made.
    writeFile(QStringLiteral("launcher_update.zip"), "old");
    writeFile(QStringLiteral("tmp_launcher_updates/stale.txt"), "old");
    LauncherUpdater updater;
    QVERIFY(!QFile::exists(QStringLiteral("launcher_update.zip")));
    QVERIFY(!QFile::exists(QStringLiteral("tmp_launcher_updates")));

    QSignalSpy phase(&updater, &LauncherUpdater::phaseChanged);
    QSignalSpy progress(&updater, &LauncherUpdater::progressChanged);
    QSignalSpy failed(&updater, &LauncherUpdater::updateFailed);
    QSignalSpy checked(&updater, &LauncherUpdater::checkingFinished);
    updater.checkUpdates();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("updater-started.txt")), 15000);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(checked.count(), 0);
    // A found update never emits checkingFinished. The phases must be exactly two, Downloading
    // then Unpacking, with progress ending at 100 and the size and speed figures back at 0.
    QCOMPARE(phase.count(), 2);
    QCOMPARE(phase.at(0).at(0).toString(), QStringLiteral("Downloading"));
    QCOMPARE(phase.at(1).at(0).toString(), QStringLiteral("Unpacking"));
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(updater.remainingSize(), 0.0);
    QCOMPARE(updater.loadingSpeed(), 0.0);
    QFile readme(QStringLiteral("tmp_launcher_updates/readme.txt"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    QCOMPARE(readme.readAll(), "build " + QByteArray::number(nextBuild));
    QFile started(QStringLiteral("updater-started.txt"));
    QVERIFY(started.open(QIODevice::ReadOnly));
    const QByteArray arguments = started.readAll();
    // The script echoes its arguments. They must begin with this process's pid and name the
    // current folder as target.
    QVERIFY2(arguments.startsWith("--pid " + QByteArray::number(QCoreApplication::applicationPid())), arguments.constData());
    QVERIFY(arguments.contains("--target " + QDir::currentPath().toUtf8()));
    // The installed build is recorded as verified. The rollback row sets this value above
    // nextBuild so that the same release counts as older.
    QCOMPARE(Quillon::Settings::instance().verifiedLauncherBuild(), nextBuild);
}

// Each row names one way the release answer is spoiled; every row must end in NotVerified with
// nothing downloaded, unpacked or started.
void LauncherUpdater_test::refusedAnswers_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("unsigned") << "unsigned";
    QTest::newRow("other key") << "other key";
    QTest::newRow("garbled signature") << "garbled";
    QTest::newRow("changed after signing") << "changed";
    QTest::newRow("expired") << "expired";
    QTest::newRow("rollback") << "rollback";
    QTest::newRow("body longer than signed") << "longer";
    QTest::newRow("hash mismatch") << "hash";
    QTest::newRow("foreign host") << "foreign";
    QTest::newRow("not http") << "file";
    QTest::newRow("other stage") << "stage";
}

void LauncherUpdater_test::refusedAnswers()
{
    QFETCH(QString, fault);
    // Only the stage row publishes under "beta"; all others use the empty stage key.
    QVERIFY(publish(nextBuild, fault == QLatin1String("stage") ? QStringLiteral("beta") : QString()));
    const QString listPath = _releases + QStringLiteral("/releases.json");
    QJsonObject list = readJson(listPath);
    QJsonObject stages = list.value(QStringLiteral("stages")).toObject();
    const QString stageKey = fault == QLatin1String("stage") ? QStringLiteral("beta") : QString();
    QJsonObject build = stages.value(stageKey).toObject();
    // answer is parsed from the untouched published entry, so rows that sign again start from
    // valid values.
    ReleaseAnswer answer = ReleaseAnswer::parse(QJsonDocument(QJsonObject{{QStringLiteral("build"), build}}).toJson());
    const QString key = qEnvironmentVariable("ORV_RELEASE_SIGNING_KEY");
    QString error;
    if (fault == QLatin1String("unsigned")) {
        build.remove(QStringLiteral("signature"));
    } else if (fault == QLatin1String("other key")) {
        const QString otherKey = _work->filePath(QStringLiteral("other.pem"));
        // A fresh ed25519 key from the openssl command line; the release is signed again with it,
        // so the signature is well formed but not from the expected key.
        QCOMPARE(QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                                QStringLiteral("ed25519"), QStringLiteral("-out"), otherKey}),
                 0);
        QVERIFY(LauncherReleasePublisher::sign(answer, otherKey, &error));
        build = LauncherReleasePublisher::toJson(answer);
    } else if (fault == QLatin1String("garbled")) {
        build.insert(QStringLiteral("signature"), QStringLiteral("not base64 at all!"));
    } else if (fault == QLatin1String("changed")) {
        // The build number is raised without signing again, so the signed content no longer
        // matches.
        build.insert(QStringLiteral("build_number"), nextBuild + 1);
    } else if (fault == QLatin1String("expired") || fault == QLatin1String("longer") || fault == QLatin1String("hash")) {
        if (fault == QLatin1String("expired"))
            answer.expires = QDateTime::currentDateTimeUtc().addSecs(-60).toString(Qt::ISODate);
        else if (fault == QLatin1String("longer"))
            answer.size -= 10;
        else
            answer.sha256Hex = QByteArray(64, 'a');
        // The expired, longer and hash rows change one field and sign again with the real key. The
        // signature is then valid, and only the check of that field can refuse the release.
        QVERIFY(LauncherReleasePublisher::sign(answer, key, &error));
        build = LauncherReleasePublisher::toJson(answer);
    } else if (fault == QLatin1String("rollback")) {
        // The release stays intact, but a newer verified build is recorded, so nextBuild counts as
        // a step back.
        Quillon::Settings::instance().setVerifiedLauncherBuild(nextBuild + 1);
    } else if (fault == QLatin1String("foreign")) {
        // The foreign row points the download at another host; the file row uses a non-http
        // scheme.
        build.insert(QStringLiteral("file_name"), QStringLiteral("http://127.0.0.2:9/launcher-next.zip"));
    } else if (fault == QLatin1String("file")) {
        build.insert(QStringLiteral("file_name"), QStringLiteral("file:///etc/passwd"));
    }
    if (fault == QLatin1String("stage")) {
        // A release signed for "beta" offered to every stage.
        stages.remove(stageKey);
        stages.insert(QString(), build);
    } else {
        stages.insert(stageKey, build);
    }
    list.insert(QStringLiteral("stages"), stages);
    // The spoiled list replaces releases.json before startStandin, which serves the folder only
    // because this file exists.
    writeFile(listPath, QJsonDocument(list).toJson());
    QVERIFY(startStandin());

    LauncherUpdater updater;
    QSignalSpy failed(&updater, &LauncherUpdater::updateFailed);
    QSignalSpy checked(&updater, &LauncherUpdater::checkingFinished);
    updater.checkUpdates();
    QVERIFY(failed.wait(10000));
    // The first failure must be NotVerified, and no checkingFinished may come.
    QCOMPARE(failed.at(0).at(0).value<LauncherUpdater::Failure>(), LauncherUpdater::NotVerified);
    QCOMPARE(checked.count(), 0);
    // A short wait lets any late download, unpack or hand-over show up before the absence of their
    // files is checked.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(QStringLiteral("updater-started.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("launcher_update.zip")));
    QVERIFY(!QFile::exists(QStringLiteral("tmp_launcher_updates/UpdProgram")));
}

void LauncherUpdater_test::queryForms_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("query");
    QTest::newRow("no stage") << QString() << QStringLiteral("architecture=%1");
    QTest::newRow("stage") << QStringLiteral("beta") << QStringLiteral("stage=beta&architecture=%1");
}

void LauncherUpdater_test::queryForms()
{
    QFETCH(QString, stage);
    QFETCH(QString, query);
    ScriptedHttpServer server;
    QVERIFY(server.listenHttp());
    // The answer carries the current build number, so the check ends with no update after a single
    // request.
    server.setResponse(QStringLiteral("/latest"), ScriptedHttpServer::jsonResponse(200, QByteArray(R"({"build":{"build_number":)") + QByteArray::number(BuildConfig::buildNumber) + "}}"));
    // The configured address carries its own query; the assertion below expects it to be replaced,
    // not merged.
    useReleaseService(server.url(QStringLiteral("/latest?configured=dropped")));
    Quillon::Settings::instance().setStage(stage);
    LauncherUpdater updater;
    QSignalSpy checked(&updater, &LauncherUpdater::checkingFinished);
    updater.checkUpdates();
    QVERIFY(checked.wait(5000));
    QCOMPARE(server.requests().size(), 1);
    // The target must hold only stage=beta (when a stage is set) and then architecture, e.g.
    // "/latest?architecture=x86_64" with no stage.
    QCOMPARE(QString::fromLatin1(server.requests().at(0).target),
             QStringLiteral("/latest?") + query.arg(QSysInfo::buildCpuArchitecture()));
}

void LauncherUpdater_test::serviceDownOrStalling_data()
{
    QTest::addColumn<bool>("stalling");
    QTest::newRow("down") << false;
    QTest::newRow("stalling") << true;
}

void LauncherUpdater_test::serviceDownOrStalling()
{
    QFETCH(bool, stalling);
    QVERIFY(publish(nextBuild));
    QVERIFY(startStandin());
    // Stalling delays the release route by 30 s, which must be longer than the updater's own
    // timeout. Down stops the standin and expects exit code 0.
    if (stalling)
        QVERIFY(_standin->addFault(QJsonObject{{QStringLiteral("route"), QStringLiteral("/projects/7/launcher_releases")},
                                               {QStringLiteral("latency_ms"), 30000}}));
    else
        QCOMPARE(_standin->stop(), 0);
    LauncherUpdater updater;
    QSignalSpy checked(&updater, &LauncherUpdater::checkingFinished);
    QElapsedTimer clock;
    clock.start();
    updater.checkUpdates();
    // The check must end on its own timeout. The signal is awaited for up to checkTimeoutMs + 3 s,
    // but the elapsed time must stay under checkTimeoutMs + 2 s, so a finish just past
    // checkTimeoutMs passes while a late one fails.
    QVERIFY(checked.wait(LauncherUpdater::checkTimeoutMs + 3000));
    QCOMPARE(checked.at(0).at(0).toBool(), false);
    QVERIFY(clock.elapsed() < LauncherUpdater::checkTimeoutMs + 2000);
}

// QTEST_GUILESS_MAIN provides the QCoreApplication whose pid the hand-over check compares.
QTEST_GUILESS_MAIN(LauncherUpdater_test)
#include "LauncherUpdater_test.moc"
