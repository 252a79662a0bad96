# One test file = one executable = one CTest entry, so CTest lists and parallelises them.
#
#   orv_add_test(<Name>_test SOURCES a.cpp [b.cpp ...] LIBS <libs...> [LABELS <labels>]
#                [ENV VAR=value ...] [TIMEOUT seconds] [WRAPPER <command...>])
#
# Every test runs with the offscreen Qt platform and the software Qt Quick back end, in its
# own working folder under the build tree, as a throw-away user (tests/support/isolated-user.sh:
# fresh HOME and XDG folders per run, the token key in a key file, no session bus), so no test
# can touch the real user's files or keyring. The test mode of QStandardPaths is left to the test.
# A test whose libraries or programs (named in LIBS, or as $<TARGET_FILE:...> in ENV) are not
# part of this build is left out with a message.
function(orv_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV;WRAPPER" ${ARGN})
    string(REGEX MATCHALL "\\$<TARGET_FILE:[^>]+>" programs "${T_ENV}")
    string(REGEX REPLACE "\\$<TARGET_FILE:([^>]+)>" "\\1" programs "${programs}")
    foreach(needed ${T_LIBS} ${programs})
        if(NOT TARGET ${needed} AND NOT needed MATCHES "^-")
            message(STATUS "${name} left out: it needs ${needed}, which is not part of this build")
            return()
        endif()
    endforeach()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test OrvTestSupport ${T_LIBS})
    orv_set_warnings(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set(workdir "${CMAKE_BINARY_DIR}/testwork/${name}")
    file(MAKE_DIRECTORY "${workdir}")
    if(programs)
        add_dependencies(${name} ${programs})
    endif()
    add_test(NAME ${name}
        COMMAND "${PROJECT_SOURCE_DIR}/tests/support/isolated-user.sh" ${T_WRAPPER} $<TARGET_FILE:${name}>
        WORKING_DIRECTORY "${workdir}")
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${T_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;ORV_SOURCE_DIR=${CMAKE_SOURCE_DIR};ORV_BINARY_DIR=${CMAKE_BINARY_DIR};ORV_DIST_DIR=${CMAKE_INSTALL_PREFIX};${T_ENV}")
endfunction()
