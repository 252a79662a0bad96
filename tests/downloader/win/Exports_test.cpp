// The downloader library's export table: the twelve entry points by ordinal, and no names.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <string>
#include <windows.h>

TEST_CASE("each ordinal reaches its entry point and no entry point is exported by name")
{
    HMODULE library = LoadLibraryA("orv-downloader-exports.dll");
    REQUIRE(library != nullptr);
    const char *const byOrdinal[] = {
        "dl_shutdown", "dl_init", "dl_pause", "dl_resume",
        "dl_set_error_callback", "dl_set_phase_callback", "dl_set_progress_callback", "dl_set_finished_callback",
        "dl_set_extra_callback", "dl_start_update", "dl_start_repair", "dl_stop",
    };
    for (WORD ordinal = 1; ordinal <= 12; ++ordinal) {
        const char *name = byOrdinal[ordinal - 1];
        CAPTURE(name);
        const bool exportedByName = GetProcAddress(library, name) != nullptr;
        CHECK_FALSE(exportedByName);
        FARPROC entry = GetProcAddress(library, MAKEINTRESOURCEA(ordinal));
        const bool found = entry != nullptr;
        REQUIRE(found);
        // Every stand-in ignores its arguments, so calling it without any is harmless.
        reinterpret_cast<void (*)()>(entry)();
        char called[64] = {};
        GetEnvironmentVariableA("ORV_TEST_LAST_CALL", called, sizeof called);
        CHECK(std::string(called) == name);
    }
    const bool thirteenth = GetProcAddress(library, MAKEINTRESOURCEA(13)) != nullptr;
    CHECK_FALSE(thirteenth);
    FreeLibrary(library);
}
