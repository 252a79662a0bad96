#!/usr/bin/env bash
# Installs what the project needs, builds it, stages build/dist and runs every test; then builds
# the same tree with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and runs every
# test again there. ORV_SKIP_SANITIZERS=1 leaves the second pass out (quicker local runs).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

orv_install_packages
# Warnings are errors here, as in CI.
orv_build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$ORV_BUILD" --output-on-failure -j"$jobs"

if [ "${ORV_SKIP_SANITIZERS:-0}" != 1 ]; then
    asan_build="${ORV_ASAN_BUILD:-$ORV_ROOT/build-asan}"
    # -O1 and line tables only: what the sanitizers need for readable reports, and a build that
    # takes a good part less time than the development one's -O2 -g.
    orv_configure_and_build "$asan_build" -DORV_ASAN=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
    # Qt and the system libraries keep objects until exit on purpose: leaks are not reported.
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir "$asan_build" --output-on-failure -j"$jobs"
fi

# The Windows back ends, cross-built with mingw-w64 and tested under Wine; ORV_SKIP_WINDOWS=1
# leaves them out (they need no Qt and none of the build above).
if [ "${ORV_SKIP_WINDOWS:-}" != 1 ]; then
    "$ORV_ROOT/scripts/wine-test.sh"
fi

# Every fuzz target for a short time over its seed corpus, in its own clang build
# (build-fuzz). ORV_SKIP_FUZZ=1 leaves this out; ORV_FUZZ_SECONDS sets the time per target.
if [ "${ORV_SKIP_FUZZ:-0}" != 1 ]; then
    "$ORV_ROOT/scripts/fuzz.sh" "${ORV_FUZZ_SECONDS:-10}"
fi

# Screenshots of the three windows for a person to look at (not a pass/fail check).
if [ -x "$ORV_ROOT/scripts/screenshots.sh" ]; then
    "$ORV_ROOT/scripts/screenshots.sh" "$ORV_BUILD" || echo "screenshots: not taken"
fi
