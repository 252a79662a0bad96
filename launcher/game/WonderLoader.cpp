#include "game/WonderLoader.h"
#include "LauncherLogging.h"

#include "orv_downloader.h"
#include "services/Settings.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QThreadPool>

#include <memory>
#include <mutex>


namespace {

// Runs an emission in the GUI thread, in the order the library reported.
template<typename Emit>
void deliver(Emit emitSignal)
{
    QMetaObject::invokeMethod(&WonderLoader::instance(), emitSignal, Qt::QueuedConnection);
}

QString textFromLibrary(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The library may report progress far more often than a window can redraw; only the newest
// report waiting for the GUI thread is kept, so the event queue never fills with stale ones.
// A phase change, finish or error closes the waiting report: later figures belong to what
// follows and travel in a report queued after it, so merging never reorders the two.
struct ProgressReport
{
    qlonglong done = 0;
    qlonglong total = 0;
    qlonglong speed = 0;
};

struct PendingProgress
{
    std::mutex mutex;
    std::shared_ptr<ProgressReport> open;  // queued and still taking newer figures
};

PendingProgress &pendingProgress()
{
    // Never destroyed: the library may still call back while the process shuts down.
    static PendingProgress *pending = new PendingProgress;
    return *pending;
}

void closePendingProgress()
{
    PendingProgress &pending = pendingProgress();
    std::lock_guard<std::mutex> lock(pending.mutex);
    pending.open.reset();
}

void onFinished()
{
    // Stopped before anyone hears of it, so a receiver may start the next job straight away.
    dl_stop();
    closePendingProgress();
    deliver([] { emit WonderLoader::instance().finished(); });
}

void onError(const char *message)
{
    const QString text = textFromLibrary(message);
    dl_stop();
    closePendingProgress();
    deliver([text] { emit WonderLoader::instance().error(text); });
}

void onProgress(int64_t done, int64_t total, int64_t bytesPerSecond)
{
    PendingProgress &pending = pendingProgress();
    std::lock_guard<std::mutex> lock(pending.mutex);
    const bool queued = pending.open != nullptr;
    if (!queued)
        pending.open = std::make_shared<ProgressReport>();
    pending.open->done = done;
    pending.open->total = total;
    pending.open->speed = bytesPerSecond;
    if (queued)
        return;
    std::shared_ptr<ProgressReport> report = pending.open;
    deliver([report] {
        ProgressReport figures;
        {
            PendingProgress &pending = pendingProgress();
            std::lock_guard<std::mutex> lock(pending.mutex);
            figures = *report;
            if (pending.open == report)
                pending.open.reset();
        }
        emit WonderLoader::instance().progress(figures.done, figures.total, figures.speed);
    });
}

void onPhase(const char *phase)
{
    const QString text = textFromLibrary(phase);
    closePendingProgress();
    deliver([text] { emit WonderLoader::instance().phaseChanged(text); });
}

void onExtra()
{
}

void onConnection(int lost, int attempt, int maxAttempts)
{
    deliver([=] { emit WonderLoader::instance().connectionChanged(lost != 0, attempt, maxAttempts); });
}

// The measurements' own threads: the library ends a running one at shutdown, so waiting for
// them then is short (Qt's global pool would be waited for before that, at application exit).
QThreadPool &measurementThreads()
{
    static QThreadPool *pool = new QThreadPool;
    return *pool;
}

}

WonderLoader &WonderLoader::instance()
{
    static WonderLoader loader;
    return loader;
}

WonderLoader::~WonderLoader()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    dl_shutdown();
    measurementThreads().waitForDone();
}

void WonderLoader::initLibrary()
{
    qCInfo(lcDownloader) << "Init library";
    dl_init();
    // Registered before the first job as well, so a report that comes before the start call
    // has returned (a job failing at once) is not lost.
    registerCallbacks();
    qCInfo(lcDownloader) << "    Ok!";
}

void WonderLoader::sendUpdate(bool repair)
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    Quillon::Settings &settings = Quillon::Settings::instance();
    const QByteArray token = settings.token().toUtf8();
    const QString gamePath = settings.gamePath();
    qCInfo(lcDownloader) << "Game path:" << gamePath;
    const QByteArray folder = gamePath.toUtf8();
    dl_set_bandwidth_limit(int64_t(settings.bandwidthLimit()) * 1024);
    if (repair)
        dl_start_repair(token.constData(), folder.constData());
    else
        dl_start_update(token.constData(), folder.constData());
    initCallbacks();
}

void WonderLoader::pause()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    dl_pause();
}

void WonderLoader::resume()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    dl_resume();
}

void WonderLoader::stop()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    dl_stop();
}

bool WonderLoader::interruptedJob(const QString &gamePath) const
{
    const QByteArray folder = gamePath.toUtf8();
    return !gamePath.isEmpty() && dl_interrupted_job(folder.constData()) != 0;
}

bool WonderLoader::installedBuild(const QString &gamePath, qint64 &build, qint64 &bytes) const
{
    const QByteArray folder = gamePath.toUtf8();
    int64_t installed = 0;
    int64_t size = 0;
    const bool known = !gamePath.isEmpty() && dl_installed_build(folder.constData(), &installed, &size) != 0;
    build = known ? installed : 0;
    bytes = known ? size : 0;
    return known;
}

void WonderLoader::measureInstall(const QString &folder)
{
    const QByteArray token = Quillon::Settings::instance().token().toUtf8();
    const QByteArray path = folder.toUtf8();
    measurementThreads().start([folder, token, path] {
        int64_t download = -1;
        int64_t disk = -1;
        int64_t free = -1;
        char message[512] = "";
        dl_query_install_size(token.constData(), path.constData(), &download, &disk, &free, message, sizeof message);
        const QString error = QString::fromUtf8(message);
        deliver([=] { emit WonderLoader::instance().installMeasured(folder, download, disk, free, error); });
    });
}

void WonderLoader::initCallbacks()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    registerCallbacks();
}

void WonderLoader::registerCallbacks()
{
    dl_set_finished_callback(&onFinished);
    dl_set_error_callback(&onError);
    dl_set_progress_callback(&onProgress);
    dl_set_phase_callback(&onPhase);
    dl_set_extra_callback(&onExtra);
    dl_set_connection_callback(&onConnection);
}
