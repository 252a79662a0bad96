// The downloader library's export table: every entry point by its ordinal, and no names;
// the ordinals reached through the platform layer, as the launcher binds the library.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "platform/SharedLibrary.h"

#include <string>
#include <windows.h>

TEST_CASE("each ordinal reaches its entry point and no entry point is exported by name")
{
    std::string error;
    void *loaded = platform::loadLibrary("orv-downloader-exports", error);
    CAPTURE(error);
    REQUIRE(loaded != nullptr);
    HMODULE library = static_cast<HMODULE>(loaded);
    const char *const byOrdinal[] = {
        "dl_shutdown", "dl_init", "dl_pause", "dl_resume",
        "dl_set_error_callback", "dl_set_phase_callback", "dl_set_progress_callback", "dl_set_finished_callback",
        "dl_set_extra_callback", "dl_start_update", "dl_start_repair", "dl_stop",
        "dl_interrupted_job", "dl_set_bandwidth_limit", "dl_query_install_size", "dl_set_connection_callback",
        "dl_installed_build",
    };
    const WORD entryPoints = WORD(sizeof byOrdinal / sizeof byOrdinal[0]);
    for (WORD ordinal = 1; ordinal <= entryPoints; ++ordinal) {
        const char *name = byOrdinal[ordinal - 1];
        CAPTURE(name);
        const bool exportedByName = GetProcAddress(library, name) != nullptr;
        CHECK_FALSE(exportedByName);
        void *entry = platform::libraryFunction(loaded, name, ordinal);
        const bool found = entry != nullptr;
        REQUIRE(found);
        // Every stand-in ignores its arguments, so calling it without any is harmless.
        reinterpret_cast<void (*)()>(entry)();
        char called[64] = {};
        GetEnvironmentVariableA("ORV_TEST_LAST_CALL", called, sizeof called);
        CHECK(std::string(called) == name);
    }
    const bool oneMore = platform::libraryFunction(loaded, "dl_none", entryPoints + 1) != nullptr;
    CHECK_FALSE(oneMore);
    std::string missing;
    const bool missingLoaded = platform::loadLibrary("orv-no-such-library", missing) != nullptr;
    CHECK_FALSE(missingLoaded);
    CHECK(missing.find("orv-no-such-library.dll") != std::string::npos);
}
