// Stand-ins of the downloader's entry points, built into a library with the real export table:
// each one records its name in the process environment, where the test reads it.
#include "orv_downloader.h"

#include <windows.h>

namespace {
void record(const char *name)
{
    SetEnvironmentVariableA("ORV_TEST_LAST_CALL", name);
}
}

extern "C" {
void dl_shutdown(void) { record("dl_shutdown"); }
void dl_init(void) { record("dl_init"); }
void dl_pause(void) { record("dl_pause"); }
void dl_resume(void) { record("dl_resume"); }
void dl_set_error_callback(dl_error_callback) { record("dl_set_error_callback"); }
void dl_set_phase_callback(dl_phase_callback) { record("dl_set_phase_callback"); }
void dl_set_progress_callback(dl_progress_callback) { record("dl_set_progress_callback"); }
void dl_set_finished_callback(dl_finished_callback) { record("dl_set_finished_callback"); }
void dl_set_extra_callback(dl_extra_callback) { record("dl_set_extra_callback"); }
void dl_start_update(const char *, const char *) { record("dl_start_update"); }
void dl_start_repair(const char *, const char *) { record("dl_start_repair"); }
void dl_stop(void) { record("dl_stop"); }
int dl_interrupted_job(const char *) { record("dl_interrupted_job"); return 0; }
void dl_set_bandwidth_limit(int64_t) { record("dl_set_bandwidth_limit"); }
int dl_query_install_size(const char *, const char *, int64_t *, int64_t *, int64_t *, char *, size_t)
{
    record("dl_query_install_size");
    return 0;
}
void dl_set_connection_callback(dl_connection_callback) { record("dl_set_connection_callback"); }
int dl_installed_build(const char *, int64_t *, int64_t *) { record("dl_installed_build"); return 0; }
}
