// Start-up benchmark, in one run: the launcher's first shown frame against a minimal Qt Quick
// window (a text and a button), and the launcher's resident memory once its main window is
// shown with the news loaded from the stand-in services.
//   orv-startup-bench <dist folder> <orv-standin> <source folder> <certificate> <key> [runs]
// The minimal window is a program of its own (MinimalWindow.cpp) that links Qt's GUI, QML and
// Qt Quick libraries and nothing else. The platform is the caller's (QT_QPA_PLATFORM: offscreen,
// or xcb under Xvfb); both programs draw with Qt Quick's software back end. bench/startup_bench.sh runs it both ways.
// Prints name=value lines:
//   first_frame_vs_minimal    the fastest time from process start to the first frame of the
//                             launcher's first window / the same for the minimal window (target <= 1.3);
//                             the fastest of many runs is each program's own cost, where a median
//                             still moves with whatever else the machine does
//   launcher_first_frame_ms, minimal_first_frame_ms   the fastest runs
//   first_frame_vs_minimal_median, launcher_first_frame_median_ms, minimal_first_frame_median_ms
//   rss_main_window_mib       resident memory with the main window shown and news loaded (target <= 80)
// A frame is seen through Qt's own render-loop timing log, the same way for both programs.

#include "services/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString frameCategory = QStringLiteral("qt.scenegraph.time.renderloop|");

struct Folders
{
    QString app;
    QString home;
};

QProcessEnvironment benchEnvironment(const QString &work)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), work + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), work + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), work + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), work + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("ORV_TOKEN_KEY_STORE"), QStringLiteral("file"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}|%{message}"));
    return environment;
}

// Milliseconds from the start of the process to its first frame; -1 when none came.
double timeFirstFrame(const QString &program, const QStringList &arguments, const QString &folder,
                      const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double milliseconds = -1;
    QByteArray output;
    while (milliseconds < 0 && clock.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(20);
        output += process.readAll();
        if (QString::fromUtf8(output).contains(QLatin1Char('\n') + frameCategory) || output.startsWith(frameCategory.toUtf8()))
            milliseconds = clock.nsecsElapsed() / 1e6;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (milliseconds < 0)
        std::fprintf(stderr, "no frame from %s:\n%s\n", qPrintable(program), output.right(2000).constData());
    return milliseconds;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double fastest(const std::vector<double> &values)
{
    return values.empty() ? -1 : *std::min_element(values.begin(), values.end());
}

// The program folder: the staged files of the launcher, with the endpoints of the stand-in.
bool makeAppFolder(const QString &dist, const QString &app)
{
    if (!QDir().mkpath(app))
        return false;
    for (const QString &name : QDir(dist).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name == QLatin1String("api_constants.json") || name == QLatin1String("launcher_settings.ini"))
            continue;
        if (!QFile::link(QDir(dist).filePath(name), QDir(app).filePath(name)))
            return false;
    }
    return true;
}

qint64 residentKib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^VmRSS:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

bool waitForText(QProcess &process, QByteArray &output, const QStringList &texts, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(50);
        output += process.readAll();
        const QString text = QString::fromUtf8(output);
        if (std::all_of(texts.begin(), texts.end(), [&text](const QString &wanted) { return text.contains(wanted); }))
            return true;
    }
    return false;
}

// Resident memory of the launcher with its main window shown and the news loaded; -1 on failure.
double measureMainWindowMemory(const QString &launcher, const QString &standin, const QString &source,
                               const QString &certificate, const QString &key, const QString &work,
                               const QString &app, const QProcessEnvironment &environment)
{
    const QString standinFolder = work + QStringLiteral("/standin");
    QDir().mkpath(standinFolder + QStringLiteral("/dumps"));
    QDir().mkpath(standinFolder + QStringLiteral("/content"));
    QFile config(standinFolder + QStringLiteral("/config.json"));
    if (!config.open(QIODevice::WriteOnly))
        return -1;
    config.write(QStringLiteral(R"({"bind": "127.0.0.1", "login_port": 0, "web_port": 0, "steam_port": 0,
        "data_dir": "%1/tools/standin/data", "cert": "%2", "key": "%3", "dump_dir": "%4/dumps",
        "content_root": "%4/content", "api_constants_file": "%5/api_constants.json"})")
                     .arg(source, certificate, key, standinFolder, app)
                     .toUtf8());
    config.close();
    QProcess services;
    services.setProcessChannelMode(QProcess::MergedChannels);
    services.start(standin, {QStringLiteral("--config"), config.fileName()});
    QByteArray servicesOutput;
    if (!waitForText(services, servicesOutput, {QStringLiteral("orv-standin ready")}, 15000)) {
        std::fprintf(stderr, "the stand-in services did not start:\n%s\n", servicesOutput.constData());
        return -1;
    }

    // A remembered session: the launcher goes from the update window through the login window
    // straight to the main window.
    Quillon::Settings &settings = Quillon::Settings::instance();
    settings.setLogin(QStringLiteral("demo@orv.test"));
    settings.setToken(QStringLiteral("bench-session"));
    settings.setRememberMe(true);

    QProcessEnvironment launcherEnvironment = environment;
    launcherEnvironment.remove(QStringLiteral("QT_LOGGING_RULES"));
    QProcess process;
    process.setProcessEnvironment(launcherEnvironment);
    process.setWorkingDirectory(app);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(launcher, QStringList());
    QByteArray output;
    double mib = -1;
    if (waitForText(process, output,
                    {QStringLiteral("News list loading finished!"), QStringLiteral("Banner news list loading finished!")},
                    30000)) {
        // The pictures of the news and banners come right after their lists.
        QThread::msleep(2000);
        const qint64 kib = residentKib(process.processId());
        mib = kib > 0 ? kib / 1024.0 : -1;
    } else {
        std::fprintf(stderr, "the main window never showed its news:\n%s\n", output.right(3000).constData());
    }
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
    services.terminate();
    if (!services.waitForFinished(10000))
        services.kill();
    services.waitForFinished(5000);
    return mib;
}

}

int main(int argc, char *argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: orv-startup-bench <dist folder> <orv-standin> <source folder> <certificate> <key> [runs]\n");
        return 2;
    }
    QCoreApplication application(argc, argv);
    const QString dist = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // Absolute: this process moves into the program folder below.
    const QString standin = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QString source = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    const QString certificate = QFileInfo(QString::fromLocal8Bit(argv[4])).absoluteFilePath();
    const QString key = QFileInfo(QString::fromLocal8Bit(argv[5])).absoluteFilePath();
    const int runs = argc > 6 ? std::max(1, atoi(argv[6])) : 15;

    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    for (const char *folder : {"home", "runtime", "config", "data", "cache"})
        QDir().mkpath(work.filePath(QLatin1String(folder)));
    QFile::setPermissions(work.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString app = work.filePath(QStringLiteral("app"));
    if (!makeAppFolder(dist, app)) {
        std::fprintf(stderr, "cannot prepare the program folder from %s\n", qPrintable(dist));
        return 1;
    }
    const QProcessEnvironment environment = benchEnvironment(work.path());
    // This process writes the remembered session as the launcher would read it.
    for (const QString &name : environment.keys())
        qputenv(name.toLocal8Bit().constData(), environment.value(name).toLocal8Bit());
    QDir::setCurrent(app);

    const QString launcher = QDir(dist).filePath(QStringLiteral("launcher"));
    // Alternated, so that a busy moment of the machine weighs on both alike; one warm-up each.
    std::vector<double> launcherTimes;
    std::vector<double> minimalTimes;
    for (int run = 0; run <= runs; ++run) {
        const double ours = timeFirstFrame(launcher, {}, app, environment);
        const double minimal = timeFirstFrame(QStringLiteral(ORV_MINIMAL_WINDOW_PROGRAM), {}, app, environment);
        if (ours < 0 || minimal < 0)
            return 1;
        if (run == 0)
            continue;
        launcherTimes.push_back(ours);
        minimalTimes.push_back(minimal);
    }
    const double ours = fastest(launcherTimes);
    const double minimal = fastest(minimalTimes);
    std::printf("launcher_first_frame_ms=%.1f\n", ours);
    std::printf("minimal_first_frame_ms=%.1f\n", minimal);
    std::printf("launcher_first_frame_median_ms=%.1f\n", median(launcherTimes));
    std::printf("minimal_first_frame_median_ms=%.1f\n", median(minimalTimes));
    std::printf("first_frame_vs_minimal_median=%.2f\n", median(launcherTimes) / median(minimalTimes));
    std::printf("first_frame_vs_minimal=%.2f\n", ours / minimal);
    std::fflush(stdout);

    const double mib = measureMainWindowMemory(launcher, standin, source, certificate, key, work.path(), app, environment);
    if (mib < 0)
        return 1;
    std::printf("rss_main_window_mib=%.1f\n", mib);
    return 0;
}
