// The launcher killed with -9 in the middle of an install and started again: the game area
// shows the unfinished install paused with its real progress and Resume, never "ready", and
// Resume completes it with the published files.
//
// The launcher runs as a child process of this test through the launcher program's own
// start-up (Startup::run, all main.cpp does), against the real downloader library and the
// stand-in content server. A start-up hook in the child plays the player: it presses Install
// (first run) or reads the game area and presses Resume (second run), and prints what the
// game area shows on standard output.

#include "IsolatedUserEnvironment.h"
#include "StandinProcess.h"
#include "TestPaths.h"

#include "game/LauncherManager.h"
#include "services/Settings.h"
#include "startup/Startup.h"
#include "ui/WindowController.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

const char *const childModeVariable = "ORV_KILLED_TEST_CHILD";

// --- The child: the launcher with a player in it ------------------------------------------

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

QQuickItem *gameFooter()
{
    QQuickWindow *window = WindowController::instance().currentWindow();
    return window ? window->findChild<QQuickItem *>(QStringLiteral("gameFooter")) : nullptr;
}

QString actionButtonText()
{
    return gameFooter()->property("actionButton").value<QQuickItem *>()->property("text").toString();
}

void press(const QString &action)
{
    QMetaObject::invokeMethod(WindowController::instance().currentWindow(), "startAction",
                              Q_ARG(QVariant, QVariant(action)));
}

void playTheGameArea(const QString &mode)
{
    LauncherManager &manager = LauncherManager::instance();
    QObject::connect(&manager, &LauncherManager::loadedSizeChanged, qApp, [&manager] {
        say(QStringLiteral("progress %1 %2 %3").arg(manager.loadedSize()).arg(manager.totalSize()).arg(manager.phase()));
    });
    QObject::connect(&manager, &LauncherManager::loadingFinished, qApp, [] {
        QTimer::singleShot(300, qApp, [] {
            say(QStringLiteral("finished %1").arg(actionButtonText()));
            QCoreApplication::exit(0);
        });
    });
    QObject::connect(&manager, &LauncherManager::loadingFailed, qApp, [](const QString &message) {
        say(QStringLiteral("failed %1").arg(message));
        QCoreApplication::exit(1);
    });
    if (mode == QLatin1String("install")) {
        press(QStringLiteral("install"));
        return;
    }
    // What the player meets on opening, once the window has settled.
    QTimer::singleShot(1000, qApp, [&manager] {
        QQuickItem *footer = gameFooter();
        say(QStringLiteral("state button=%1 paused=%2 unfinished=%3 loaded=%4 total=%5 status=%6")
                .arg(actionButtonText())
                .arg(footer->property("paused").toBool() || !manager.actionInProgress() ? "true" : "false")
                .arg(manager.unfinishedJob())
                .arg(manager.loadedSize())
                .arg(manager.totalSize())
                .arg(footer->property("statusText").toString()));
        press(QStringLiteral("resume"));
    });
}

void startPlayerInTheLauncher()
{
    const QString mode = qEnvironmentVariable(childModeVariable);
    if (mode.isEmpty())
        return;
    if (mode == QLatin1String("install")) {
        Quillon::Settings::instance().setGamePath(qEnvironmentVariable("ORV_KILLED_TEST_GAME"));
        Quillon::Settings::instance().setGameInstalled(false);
        // Slow enough to be killed half-way: 2 MiB/s (the player's limit, which the launcher hands on).
        Quillon::Settings::instance().setBandwidthLimit(2048);
    }
    auto *poll = new QTimer(qApp);
    poll->setInterval(100);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, mode] {
        if (!gameFooter())
            return;
        poll->stop();
        playTheGameArea(mode);
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startPlayerInTheLauncher)

// --- The test ----------------------------------------------------------------------------

class GameAreaKilledTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedInstallIsOfferedForResumeAndCompletes();

private:
    QProcessEnvironment childEnvironment(const QString &mode) const;
    // Reads the child's output lines until one starts with prefix and passes accept.
    static QString waitForLine(QProcess &child, const QString &prefix, int timeoutMs,
                               const std::function<bool(const QStringList &)> &accept = {});
    static void copyFolder(const QString &from, const QString &to);

    IsolatedUserEnvironment _user;
    StandinProcess _standin;
    QTemporaryDir _work;
    QString _app;
    QString _game;
    QString _build;
    QString _config;
};

void GameAreaKilledTest::initTestCase()
{
    QVERIFY(_user.isValid() && _work.isValid());
    QVERIFY2(_standin.start(), qPrintable(_standin.errorString()));
    _app = _work.filePath(QStringLiteral("app"));
    _game = _work.filePath(QStringLiteral("Orv Game"));
    _build = _work.filePath(QStringLiteral("build"));
    _config = _work.filePath(QStringLiteral("downloader.json"));

    // The program folder: the runtime files and the stand-in's endpoints.
    copyFolder(TestPaths::sourceDir() + QStringLiteral("/runtime"), _app);
    QFile::remove(_app + QStringLiteral("/api_constants.json"));
    QVERIFY(QFile::copy(_standin.apiConstantsPath(), _app + QStringLiteral("/api_constants.json")));

    // A game of 16 MiB, published with a key of this test's own.
    QVERIFY(QDir().mkpath(_build + QStringLiteral("/data")));
    for (const auto &[name, mebibytes] : {std::pair<const char *, int>{"data/world.pak", 12}, {"data/sounds.pak", 4}}) {
        QFile file(_build + '/' + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes(mebibytes * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(mebibytes).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        file.write(bytes);
    }
    const QString publish = qEnvironmentVariable("ORV_PUBLISH_PROGRAM");
    const QString key = _work.filePath(QStringLiteral("key.pem"));
    QProcess keygen;
    keygen.start(publish, {QStringLiteral("--generate-key"), key});
    QVERIFY(keygen.waitForFinished(30000) && keygen.exitCode() == 0);
    const QString publicKey = QString::fromUtf8(keygen.readAllStandardOutput()).section(QStringLiteral("public_key="), 1).trimmed();
    QVERIFY(!publicKey.isEmpty());
    const QString content = _standin.contentRoot() + QStringLiteral("/killed");
    QCOMPARE(QProcess::execute(publish, {QStringLiteral("--build"), _build, QStringLiteral("--content"), content,
                                         QStringLiteral("--key"), key}),
             0);

    QFile config(_config);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"({"content_url": "%1", "public_key": "%2"})")
                     .arg(_standin.webUrl(QStringLiteral("/content/killed/")).toString(), publicKey)
                     .toUtf8());
}

QProcessEnvironment GameAreaKilledTest::childEnvironment(const QString &mode) const
{
    QProcessEnvironment environment = _user.processEnvironment();
    environment.insert(QString::fromLatin1(childModeVariable), mode);
    environment.insert(QStringLiteral("ORV_KILLED_TEST_GAME"), _game);
    environment.insert(QStringLiteral("ORV_DOWNLOADER_CONFIG"), _config);
    environment.insert(QStringLiteral("ORV_UI_START_WINDOW"), QStringLiteral("main"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return environment;
}

QString GameAreaKilledTest::waitForLine(QProcess &child, const QString &prefix, int timeoutMs,
                                        const std::function<bool(const QStringList &)> &accept)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("failed ")))
                return line;
            if (line.startsWith(prefix) && (!accept || accept(line.split(' '))))
                return line;
        }
        if (child.state() == QProcess::NotRunning && !child.canReadLine())
            return QString();
        child.waitForReadyRead(100);
    }
    return QString();
}

void GameAreaKilledTest::copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

void GameAreaKilledTest::killedInstallIsOfferedForResumeAndCompletes()
{
    // First run: Install, then the process is killed once 40 % is down.
    QProcess first;
    first.setWorkingDirectory(_app);
    first.setProcessEnvironment(childEnvironment(QStringLiteral("install")));
    first.start(QCoreApplication::applicationFilePath(), QStringList());
    qint64 doneAtKill = 0;
    qint64 totalAtKill = 0;
    const QString progress = waitForLine(first, QStringLiteral("progress "), 60000, [&](const QStringList &parts) {
        doneAtKill = parts.value(1).toLongLong();
        totalAtKill = parts.value(2).toLongLong();
        return parts.value(3) == QLatin1String("Downloading") && doneAtKill * 10 >= totalAtKill * 4;
    });
    QVERIFY2(progress.startsWith(QStringLiteral("progress ")),
             qPrintable(progress + QString::fromUtf8(first.readAllStandardError().right(2000))));
    first.kill();  // SIGKILL
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);

    // Second run: the install waits, paused, with the figures it had; never "ready".
    QProcess second;
    second.setWorkingDirectory(_app);
    second.setProcessEnvironment(childEnvironment(QStringLiteral("resume")));
    second.start(QCoreApplication::applicationFilePath(), QStringList());
    const QString state = waitForLine(second, QStringLiteral("state "), 60000);
    QVERIFY2(state.startsWith(QStringLiteral("state ")), qPrintable(QString::fromUtf8(second.readAllStandardError().right(2000))));
    QVERIFY2(state.startsWith(QStringLiteral("state button=Resume paused=true unfinished=install loaded=")), qPrintable(state));
    QVERIFY2(!state.contains(QStringLiteral("Ready")), qPrintable(state));
    const qint64 shownLoaded = state.section(QStringLiteral("loaded="), 1).section(' ', 0, 0).toLongLong();
    const qint64 shownTotal = state.section(QStringLiteral("total="), 1).section(' ', 0, 0).toLongLong();
    QVERIFY2(shownTotal == totalAtKill, qPrintable(state + QStringLiteral(" (killed at %1 of %2)").arg(doneAtKill).arg(totalAtKill)));
    QVERIFY2(shownLoaded > 0 && shownLoaded <= doneAtKill, qPrintable(state));

    // Resume: the library goes on from what it wrote (its first figure is no lower than what
    // was shown, less the chunks in flight) and completes the install.
    qint64 resumedFrom = -1;
    const QString resumed = waitForLine(second, QStringLiteral("progress "), 60000, [&](const QStringList &parts) {
        resumedFrom = parts.value(1).toLongLong();
        return parts.value(3) == QLatin1String("Downloading") && parts.value(2).toLongLong() == totalAtKill;
    });
    QVERIFY2(resumed.startsWith(QStringLiteral("progress ")), qPrintable(resumed));
    QVERIFY2(resumedFrom >= shownLoaded - 2 * 1024 * 1024, qPrintable(QStringLiteral("%1 after %2").arg(resumedFrom).arg(shownLoaded)));
    const QString finished = waitForLine(second, QStringLiteral("finished "), 60000);
    QCOMPARE(finished, QStringLiteral("finished Play"));
    QVERIFY(second.waitForFinished(10000));
    for (const char *name : {"data/world.pak", "data/sounds.pak"}) {
        QFile published(_build + '/' + QLatin1String(name));
        QFile installed(_game + '/' + QLatin1String(name));
        QVERIFY(published.open(QIODevice::ReadOnly) && installed.open(QIODevice::ReadOnly));
        QVERIFY2(published.readAll() == installed.readAll(), name);
    }
}

int main(int argc, char *argv[])
{
    // The child: the launcher itself, as its main.cpp starts it.
    if (!qEnvironmentVariableIsEmpty(childModeVariable))
        return Startup::run(argc, argv);
    QCoreApplication application(argc, argv);
    GameAreaKilledTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GameAreaKilled_test.moc"
