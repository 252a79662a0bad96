# The parts of the product that need no Qt, with their tests: the platform layer, the
# downloader's system layer, and (on Windows) the downloader's export table. Built where Qt is
# not at hand, such as the Windows cross build; the tests use doctest and run under CTest
# (through Wine when cross-compiling, set up by the toolchain file).
find_package(Threads REQUIRED)
enable_testing()

add_subdirectory(platform)

if(WIN32)
    set(ORV_DOWNLOADER_BACKEND win)
else()
    set(ORV_DOWNLOADER_BACKEND linux)
endif()
file(GLOB ORV_DOWNLOADER_SYSTEM_SOURCES CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/downloader/src/${ORV_DOWNLOADER_BACKEND}/*.cpp")
add_library(OrvDownloaderSystem STATIC ${ORV_DOWNLOADER_SYSTEM_SOURCES})
target_include_directories(OrvDownloaderSystem PUBLIC "${CMAKE_SOURCE_DIR}/downloader/src")
orv_set_warnings(OrvDownloaderSystem)

# doctest is header-only; cross builds take the build machine's copy without its other headers.
find_path(ORV_DOCTEST_DIR doctest/doctest.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORV_DOCTEST_DIR)
    message(FATAL_ERROR "doctest/doctest.h not found (Debian package doctest-dev)")
endif()
set(ORV_DOCTEST_INCLUDE "${CMAKE_BINARY_DIR}/doctest-include")
file(MAKE_DIRECTORY "${ORV_DOCTEST_INCLUDE}/doctest")
configure_file("${ORV_DOCTEST_DIR}/doctest/doctest.h" "${ORV_DOCTEST_INCLUDE}/doctest/doctest.h" COPYONLY)
add_library(OrvDoctest INTERFACE)
target_include_directories(OrvDoctest SYSTEM INTERFACE "${ORV_DOCTEST_INCLUDE}")

# One test file = one executable = one CTest entry, run in its own working folder.
#   orv_add_system_test(<Name>_test SOURCES a.cpp ... LIBS <libs...> [FIXTURES <names>])
function(orv_add_system_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;FIXTURES" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE OrvDoctest ${T_LIBS})
    orv_set_warnings(${name})
    set(workdir "${CMAKE_BINARY_DIR}/testwork/${name}")
    file(MAKE_DIRECTORY "${workdir}")
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${workdir}")
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT "WINEDEBUG=-all")
    if(T_FIXTURES)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
    endif()
endfunction()

if(WIN32)
    add_subdirectory(tests/platform/win)
    add_subdirectory(tests/downloader/win)
endif()
