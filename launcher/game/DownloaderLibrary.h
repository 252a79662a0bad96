#pragma once

#include "orv_downloader.h"

#include <QString>

// The game downloader library's entry points, found while the launcher runs. The library's
// network transport brings some twenty system libraries whose loading would otherwise come
// before the launcher's first window; the library loads on a thread of its own instead, once
// that window is shown, and the first call that needs it earlier waits for it.
class DownloaderLibrary
{
public:
    struct Functions
    {
        decltype(&dl_shutdown) shutdown;
        decltype(&dl_init) init;
        decltype(&dl_pause) pause;
        decltype(&dl_resume) resume;
        decltype(&dl_set_error_callback) setErrorCallback;
        decltype(&dl_set_phase_callback) setPhaseCallback;
        decltype(&dl_set_progress_callback) setProgressCallback;
        decltype(&dl_set_finished_callback) setFinishedCallback;
        decltype(&dl_set_extra_callback) setExtraCallback;
        decltype(&dl_start_update) startUpdate;
        decltype(&dl_start_repair) startRepair;
        decltype(&dl_stop) stop;
        decltype(&dl_interrupted_job) interruptedJob;
        decltype(&dl_set_bandwidth_limit) setBandwidthLimit;
        decltype(&dl_query_install_size) queryInstallSize;
        decltype(&dl_set_connection_callback) setConnectionCallback;
        decltype(&dl_installed_build) installedBuild;
    };

    // What runs on the loading thread once the library is loaded: afterInit with its functions
    // right after dl_init, then loaded with the reason it could not be loaded (empty when it
    // was), last. Set before loading starts.
    static void prepare(void (*afterInit)(const Functions &), void (*loaded)(const QString &error));
    // Starts loading the library on a thread of its own; only the first call starts anything.
    static void startLoading();
    // Waits until the library is loaded and initialised (loading it first if nobody started
    // to); nullptr when it could not be, and loadError() says why.
    static const Functions *functions();
    static QString loadError();
    // As functions(), but nullptr without loading anything when nobody started to: what is
    // to be shut down at exit.
    static const Functions *startedFunctions();
};
