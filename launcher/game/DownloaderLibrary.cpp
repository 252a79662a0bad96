/*
 * Loads the downloader library once, on a thread of its own, resolves its entry points, runs
 * dl_init and keeps the outcome in one process-wide state that is never destroyed. prepare stores
 * the two callbacks, and startLoading copies them into the loading thread when call_once starts
 * it, so prepare must come first. functions() and loadError() start the load when nobody has, then
 * block on the shared future. startedFunctions() waits only when a load was already started.
 */
#include "game/DownloaderLibrary.h"

#include "platform/SharedLibrary.h"

#include <atomic>
#include <future>
#include <mutex>
#include <string>

namespace {

struct LoadResult
{
    // Value-initialised, so every pointer stays null until resolve fills it.
    DownloaderLibrary::Functions functions {};
    // True only when every entry point resolved and dl_init has returned; functions() hands out
    // the table only then.
    bool usable = false;
    QString error;
};

struct Loading
{
    void (*afterInit)(const DownloaderLibrary::Functions &) = nullptr;
    void (*loaded)(const QString &) = nullptr;
    // Read without touching the once_flag, so startedFunctions() can tell whether result holds a
    // future at all.
    std::atomic<bool> hasStarted {false};
    std::once_flag started;
    // Shared, so every caller may call get() and receive the same LoadResult by reference.
    std::shared_future<LoadResult> result;
};

Loading &loading()
{
    // Never destroyed: callbacks may still ask for the functions while the process exits.
    static Loading *state = new Loading;
    return *state;
}

// Each entry point by the name it has here and the ordinal it has where exports are numbered.
template<typename Function>
void resolve(void *library, const char *name, unsigned ordinal, Function &function, QString &missing)
{
    // Only the first failure is kept, so the error names the earliest missing entry point in the
    // order of the calls below.
    if (!platform::libraryFunction(library, name, ordinal, function) && missing.isEmpty())
        missing = QString::fromLatin1(name);
}

LoadResult load(void (*afterInit)(const DownloaderLibrary::Functions &), void (*loaded)(const QString &))
{
    LoadResult result;
    std::string reason;
    void *library = platform::loadLibrary("orv-downloader", reason);
    if (!library) {
        result.error = QString::fromStdString(reason);
    } else {
        DownloaderLibrary::Functions &f = result.functions;
        QString missing;
        resolve(library, "dl_shutdown", 1, f.shutdown, missing);
        resolve(library, "dl_init", 2, f.init, missing);
        resolve(library, "dl_pause", 3, f.pause, missing);
        resolve(library, "dl_resume", 4, f.resume, missing);
        resolve(library, "dl_set_error_callback", 5, f.setErrorCallback, missing);
        resolve(library, "dl_set_phase_callback", 6, f.setPhaseCallback, missing);
        resolve(library, "dl_set_progress_callback", 7, f.setProgressCallback, missing);
        resolve(library, "dl_set_finished_callback", 8, f.setFinishedCallback, missing);
        resolve(library, "dl_set_extra_callback", 9, f.setExtraCallback, missing);
        resolve(library, "dl_start_update", 10, f.startUpdate, missing);
        resolve(library, "dl_start_repair", 11, f.startRepair, missing);
        resolve(library, "dl_stop", 12, f.stop, missing);
        resolve(library, "dl_interrupted_job", 13, f.interruptedJob, missing);
        resolve(library, "dl_set_bandwidth_limit", 14, f.setBandwidthLimit, missing);
        resolve(library, "dl_query_install_size", 15, f.queryInstallSize, missing);
        resolve(library, "dl_set_connection_callback", 16, f.setConnectionCallback, missing);
        resolve(library, "dl_installed_build", 17, f.installedBuild, missing);
        // An older or foreign library without every entry point is not called at all.
        if (!missing.isEmpty()) {
            result.error = QStringLiteral("the library has no entry point %1").arg(missing);
        } else {
            // dl_init runs on the loading thread before afterInit, so afterInit always receives an
            // initialised library.
            f.init();
            if (afterInit)
                afterInit(f);
            result.usable = true;
        }
    }
    // Called on failure as well; an empty error means the library is usable.
    if (loaded)
        loaded(result.error);
    return result;
}

}

void DownloaderLibrary::prepare(void (*afterInit)(const Functions &), void (*loaded)(const QString &error))
{
    loading().afterInit = afterInit;
    loading().loaded = loaded;
}

void DownloaderLibrary::startLoading()
{
    Loading &state = loading();
    std::call_once(state.started, [&state] {
        // The callbacks are copied here, so a later prepare() has no effect on this load;
        // launch::async forces a new thread.
        state.result = std::async(std::launch::async, load, state.afterInit, state.loaded).share();
        state.hasStarted = true;
    });
}

const DownloaderLibrary::Functions *DownloaderLibrary::functions()
{
    startLoading();
    // Blocks until load has returned; the reference stays valid because the state holding the
    // future is never destroyed.
    const LoadResult &result = loading().result.get();
    return result.usable ? &result.functions : nullptr;
}

QString DownloaderLibrary::loadError()
{
    startLoading();
    return loading().result.get().error;
}

const DownloaderLibrary::Functions *DownloaderLibrary::startedFunctions()
{
    // Without this check, functions() would start a load only to shut it down at exit.
    return loading().hasStarted ? functions() : nullptr;
}
