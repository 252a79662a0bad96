#pragma once

// Script interface of the test downloader library. The library offers the same dl_* functions as
// the real one, records every call, and delivers the reports a test asks for from a thread of its
// own, through the callbacks the program registered, as the real library does.

#include <stdint.h>

#if defined(_WIN32)
#  define FAKE_DL_API __declspec(dllexport)
#else
#  define FAKE_DL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Forgets the recorded calls.
FAKE_DL_API void fake_dl_reset(void);
// The dl_* calls since the last reset, without the "dl_" prefix, separated by spaces
// ("init start_update set_finished_callback ..."). The text stays valid until the next call.
FAKE_DL_API const char *fake_dl_calls(void);
// Token and folder of the most recent start call.
FAKE_DL_API const char *fake_dl_last_token(void);
FAKE_DL_API const char *fake_dl_last_folder(void);
// 1 between a start call and the next dl_stop, otherwise 0.
FAKE_DL_API int fake_dl_job_running(void);
// While held, dl_stop waits (job still running) until released with fake_dl_hold_stop(0).
FAKE_DL_API void fake_dl_hold_stop(int hold);
// Identifies the thread that calls the callbacks (0 before the first report).
FAKE_DL_API uint64_t fake_dl_callback_thread(void);

// dl_interrupted_job answers 1 for this folder from now on (NULL or "" for none).
FAKE_DL_API void fake_dl_set_interrupted(const char *folder);

// dl_installed_build answers this build and size for any folder from now on (build 0: none).
FAKE_DL_API void fake_dl_set_installed_build(int64_t build, int64_t bytes);

// The last value given to dl_set_bandwidth_limit (-1 before the first call).
FAKE_DL_API int64_t fake_dl_bandwidth_limit(void);

// What dl_query_install_size answers from now on (error NULL or "": the figures; otherwise
// that message with free_bytes only), and how often it was called.
FAKE_DL_API void fake_dl_set_install_size(int64_t downloadBytes, int64_t diskBytes, int64_t freeBytes,
                                          const char *error);
FAKE_DL_API int fake_dl_install_size_queries(void);

// Reports delivered in order from the library's own thread.
FAKE_DL_API void fake_dl_report_progress(int64_t done, int64_t total, int64_t bytesPerSecond);
FAKE_DL_API void fake_dl_report_phase(const char *phase);
FAKE_DL_API void fake_dl_report_finished(void);
FAKE_DL_API void fake_dl_report_error(const char *message);
FAKE_DL_API void fake_dl_report_connection(int lost, int attempt, int maxAttempts);
// Blocks until every report asked for so far has been delivered.
FAKE_DL_API void fake_dl_flush(void);

#ifdef __cplusplus
}
#endif
