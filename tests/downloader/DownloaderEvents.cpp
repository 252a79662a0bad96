/*
 * Turns the downloader library's plain C callbacks into Qt signals on one process-wide QObject.
 * Each free function posts its signal with QMetaObject::invokeMethod and a queued connection, so
 * the signal is delivered in the event loop of the thread the singleton lives in, not on the
 * thread that made the callback. The finished and error functions call dl_stop first and only then
 * queue their signal. registerCallbacks installs all six functions and is called after each start
 * call.
 */
#include "DownloaderEvents.h"

#include "orv_downloader.h"

#include <QMetaObject>

namespace {

void onFinished()
{
    dl_stop();
    // Queued, so any spy or slot receives this from the event loop, after dl_stop has already
    // returned on the callback thread.
    QMetaObject::invokeMethod(&DownloaderEvents::instance(), "finished", Qt::QueuedConnection);
}

void onError(const char *message)
{
    dl_stop();
    QMetaObject::invokeMethod(&DownloaderEvents::instance(), "failed", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromUtf8(message)));
}

void onProgress(int64_t done, int64_t total, int64_t speed)
{
    QMetaObject::invokeMethod(&DownloaderEvents::instance(), "progress", Qt::QueuedConnection,
                              Q_ARG(qint64, done), Q_ARG(qint64, total), Q_ARG(qint64, speed));
}

void onPhase(const char *phase)
{
    QMetaObject::invokeMethod(&DownloaderEvents::instance(), "phaseChanged", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromUtf8(phase)));
}

void onExtra()
{
}

void onConnection(int lost, int attempt, int maxAttempts)
{
    QMetaObject::invokeMethod(&DownloaderEvents::instance(), "connectionChanged", Qt::QueuedConnection,
                              Q_ARG(bool, lost != 0), Q_ARG(int, attempt), Q_ARG(int, maxAttempts));
}

} // namespace

DownloaderEvents &DownloaderEvents::instance()
{
    // A function-local static is built on the first call and then shared by every test in the
    // process.
    static DownloaderEvents events;
    return events;
}

void DownloaderEvents::registerCallbacks()
{
    dl_set_finished_callback(&onFinished);
    dl_set_error_callback(&onError);
    dl_set_progress_callback(&onProgress);
    dl_set_phase_callback(&onPhase);
    dl_set_extra_callback(&onExtra);
    dl_set_connection_callback(&onConnection);
}
