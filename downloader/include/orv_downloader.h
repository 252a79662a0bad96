/* The game downloader library: installs, updates and repairs a game folder from a
 * content server. Plain C so that any program (and any compiler) can bind it.
 *
 * Every start call returns at once; the job runs on the library's own threads and
 * reports through the callbacks, which are called from those threads. Text arguments
 * are NUL-terminated UTF-8 and are copied during the call. dl_stop() may be called
 * from inside a callback. */
#ifndef ORV_DOWNLOADER_H
#define ORV_DOWNLOADER_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  if defined(ORV_DOWNLOADER_BUILD)
#    define ORV_DL_API __declspec(dllexport)
#  else
#    define ORV_DL_API __declspec(dllimport)
#  endif
#else
#  define ORV_DL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*dl_finished_callback)(void);
typedef void (*dl_error_callback)(const char *message);          /* message may be NULL */
typedef void (*dl_progress_callback)(int64_t done, int64_t total, int64_t bytes_per_second);
typedef void (*dl_phase_callback)(const char *phase);            /* phase may be NULL */
typedef void (*dl_extra_callback)(void);
/* lost 1: nothing comes from the content server: attempt requests failed in a row and wait
 * for their retry (0 while a transfer only stalls); after max_attempts the job fails.
 * lost 0: data flows again. */
typedef void (*dl_connection_callback)(int lost, int attempt, int max_attempts);

ORV_DL_API void dl_shutdown(void);
ORV_DL_API void dl_init(void);
ORV_DL_API void dl_pause(void);
ORV_DL_API void dl_resume(void);
ORV_DL_API void dl_set_error_callback(dl_error_callback callback);
ORV_DL_API void dl_set_phase_callback(dl_phase_callback callback);
ORV_DL_API void dl_set_progress_callback(dl_progress_callback callback);
ORV_DL_API void dl_set_finished_callback(dl_finished_callback callback);
ORV_DL_API void dl_set_extra_callback(dl_extra_callback callback);
/* Optional: the connection's state while a job runs, from the callback thread, when it changes
 * (sampled with the progress). A lost connection ends with lost 0, a phase change or the job's outcome. */
ORV_DL_API void dl_set_connection_callback(dl_connection_callback callback);
ORV_DL_API void dl_start_update(const char *token, const char *folder);
ORV_DL_API void dl_start_repair(const char *token, const char *folder);
ORV_DL_API void dl_stop(void);
/* 1 when a job in folder was stopped, failed or killed after it began changing the game's
 * files and no job has completed since: the game may be damaged until an update or a
 * repair completes (the next update checks the files that job may have touched). */
ORV_DL_API int dl_interrupted_job(const char *folder);
/* Bytes per second for all connections of the jobs started from now on (0 = no limit);
 * replaces "bandwidth_limit" of downloader.json. A negative value returns to that setting. */
ORV_DL_API void dl_set_bandwidth_limit(int64_t bytes_per_second);
/* The build installed in folder and the bytes its files take, from the installed build's
 * record (checked against the library's public key). 1 when known, 0 otherwise (nothing
 * installed, no record, or a record that fails its signature); the outputs are then 0. */
ORV_DL_API int dl_installed_build(const char *folder, int64_t *build, int64_t *bytes);
/* Fetches the channel's latest release and works out what dl_start_update(token, folder)
 * would need, without starting a job and without changing anything on disk (a missing
 * folder is not created). Blocks for the release check with its time limits and a short
 * retry budget (seconds): call it off the program's interface thread. It may run beside a
 * job; dl_shutdown ends it early. Returns 1 with download_bytes (to fetch; chunks that
 * files in the folder already hold are not counted), disk_bytes (free space the update
 * needs) and free_bytes (available where the folder is or would be, -1 when unknown).
 * Otherwise returns 0 with a message in error (cut to error_size bytes with its NUL; empty
 * when ended by dl_shutdown), and free_bytes still set when known. Pointers may be NULL. */
ORV_DL_API int dl_query_install_size(const char *token, const char *folder, int64_t *download_bytes,
                                     int64_t *disk_bytes, int64_t *free_bytes, char *error, size_t error_size);

#ifdef __cplusplus
}
#endif

#endif
