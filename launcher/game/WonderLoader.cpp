#include "game/WonderLoader.h"
#include "LauncherLogging.h"

#include "game/DownloaderLibrary.h"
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

// The library's functions; the callbacks come from the library itself, so it is loaded then.
const DownloaderLibrary::Functions &library()
{
    return *DownloaderLibrary::functions();
}

// Whoever asks the library for something when it could not be loaded hears why.
QString libraryMissingText()
{
    return QStringLiteral("The game downloader could not be loaded: %1").arg(DownloaderLibrary::loadError());
}

void onFinished()
{
    // Stopped before anyone hears of it, so a receiver may start the next job straight away.
    library().stop();
    closePendingProgress();
    deliver([] { emit WonderLoader::instance().finished(); });
}

void onError(const char *message)
{
    const QString text = textFromLibrary(message);
    library().stop();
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
    // A library that was never loaded has nothing to shut down.
    if (const DownloaderLibrary::Functions *functions = DownloaderLibrary::startedFunctions())
        functions->shutdown();
    measurementThreads().waitForDone();
}

void WonderLoader::initLibrary()
{
    qCInfo(lcDownloader) << "Init library";
    // dl_init runs once the library is loaded (loadLibrary), on the loading thread. The
    // callbacks are registered right after it as well, so a report that comes before a start
    // call has returned (a job failing at once) is not lost.
    DownloaderLibrary::prepare(&registerCallbacks, [](const QString &error) {
        if (!error.isEmpty())
            qCWarning(lcDownloader) << "The downloader library could not be loaded:" << error;
        deliver([] { emit WonderLoader::instance().libraryLoaded(); });
    });
    qCInfo(lcDownloader) << "    Ok!";
}

void WonderLoader::loadLibrary()
{
    DownloaderLibrary::startLoading();
}

void WonderLoader::sendUpdate(bool repair)
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    Quillon::Settings &settings = Quillon::Settings::instance();
    const QByteArray token = settings.token().toUtf8();
    const QString gamePath = settings.gamePath();
    qCInfo(lcDownloader) << "Game path:" << gamePath;
    const DownloaderLibrary::Functions *functions = DownloaderLibrary::functions();
    if (!functions) {
        // After the caller has taken the job as started, as a failing job would report.
        const QString text = libraryMissingText();
        deliver([text] { emit WonderLoader::instance().error(text); });
        return;
    }
    const QByteArray folder = gamePath.toUtf8();
    functions->setBandwidthLimit(int64_t(settings.bandwidthLimit()) * 1024);
    if (repair)
        functions->startRepair(token.constData(), folder.constData());
    else
        functions->startUpdate(token.constData(), folder.constData());
    initCallbacks();
}

void WonderLoader::pause()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    if (const DownloaderLibrary::Functions *functions = DownloaderLibrary::functions())
        functions->pause();
}

void WonderLoader::resume()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    if (const DownloaderLibrary::Functions *functions = DownloaderLibrary::functions())
        functions->resume();
}

void WonderLoader::stop()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    if (const DownloaderLibrary::Functions *functions = DownloaderLibrary::functions())
        functions->stop();
}

bool WonderLoader::interruptedJob(const QString &gamePath) const
{
    const DownloaderLibrary::Functions *functions = DownloaderLibrary::functions();
    const QByteArray folder = gamePath.toUtf8();
    return functions && !gamePath.isEmpty() && functions->interruptedJob(folder.constData()) != 0;
}

bool WonderLoader::installedBuild(const QString &gamePath, qint64 &build, qint64 &bytes) const
{
    const DownloaderLibrary::Functions *functions = DownloaderLibrary::functions();
    const QByteArray folder = gamePath.toUtf8();
    int64_t installed = 0;
    int64_t size = 0;
    const bool known = functions && !gamePath.isEmpty() && functions->installedBuild(folder.constData(), &installed, &size) != 0;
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
        QString error;
        if (const DownloaderLibrary::Functions *functions = DownloaderLibrary::functions()) {
            functions->queryInstallSize(token.constData(), path.constData(), &download, &disk, &free, message, sizeof message);
            error = QString::fromUtf8(message);
        } else {
            error = libraryMissingText();
        }
        deliver([=] { emit WonderLoader::instance().installMeasured(folder, download, disk, free, error); });
    });
}

void WonderLoader::initCallbacks()
{
    qCInfo(lcDownloader) << Q_FUNC_INFO;
    registerCallbacks(library());
}

void WonderLoader::registerCallbacks(const DownloaderLibrary::Functions &functions)
{
    functions.setFinishedCallback(&onFinished);
    functions.setErrorCallback(&onError);
    functions.setProgressCallback(&onProgress);
    functions.setPhaseCallback(&onPhase);
    functions.setExtraCallback(&onExtra);
    functions.setConnectionCallback(&onConnection);
}
