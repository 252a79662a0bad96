/* The game downloader library: installs, updates and repairs a game folder from a
 * content server. Plain C so that any program (and any compiler) can bind it.
 *
 * Every start call returns at once; the job runs on the library's own threads and
 * reports through the callbacks, which are called from those threads. Text arguments
 * are NUL-terminated UTF-8 and are copied during the call. dl_stop() may be called
 * from inside a callback. */
#ifndef ORV_DOWNLOADER_H
#define ORV_DOWNLOADER_H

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

ORV_DL_API void dl_shutdown(void);
ORV_DL_API void dl_init(void);
ORV_DL_API void dl_pause(void);
ORV_DL_API void dl_resume(void);
ORV_DL_API void dl_set_error_callback(dl_error_callback callback);
ORV_DL_API void dl_set_phase_callback(dl_phase_callback callback);
ORV_DL_API void dl_set_progress_callback(dl_progress_callback callback);
ORV_DL_API void dl_set_finished_callback(dl_finished_callback callback);
ORV_DL_API void dl_set_extra_callback(dl_extra_callback callback);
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

#ifdef __cplusplus
}
#endif

#endif
