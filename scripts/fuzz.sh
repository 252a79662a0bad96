#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in their own build folder and runs each for a given time,
# starting from its seed corpus in tests/fuzz/corpus/<target>.
#
#   scripts/fuzz.sh [seconds per target] [target ...]     (default: 60 seconds, every target)
#
# ORV_FUZZ_BUILD  build folder (default build-fuzz)
# ORV_FUZZ_KEEP   folder that keeps each target's grown corpus and the crashing inputs
#                 (default <build folder>/findings); the seed corpus is never written to
# A target's summary (executions, coverage) is printed after its run; any crash, leak,
# sanitizer report or failed oracle stops the script with a non-zero status.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

seconds="${1:-60}"
shift || true
build="$(realpath -m "${ORV_FUZZ_BUILD:-$ORV_ROOT/build-fuzz}")"
keep="$(realpath -m "${ORV_FUZZ_KEEP:-$build/findings}")"

orv_install_packages
cmake -S "$ORV_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_SKIP_DIRS= \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DORV_FUZZ=ON -DORV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$ORV_ROOT"/tests/fuzz/*_fuzz.cpp; do
        name=$(basename "$source" _fuzz.cpp)
        targets+=("$name")
    done
fi

work="$build/work"
mkdir -p "$work"
export TMPDIR="$work"  # the targets' private HOME and files
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ORV_ROOT/tests/fuzz/lsan.supp:print_suppressions=0}"
export QT_QPA_PLATFORM=offscreen

status=0
for name in "${targets[@]}"; do
    binary="$build/tests/fuzz/${name}_fuzz"
    corpus="$keep/$name/corpus"
    artifacts="$keep/$name/artifacts/"
    mkdir -p "$corpus" "$artifacts"
    log="$keep/$name/last-run.log"
    echo "== $name: $seconds s"
    if ! "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" \
        -rss_limit_mb=2048 -timeout=10 "$corpus" "$ORV_ROOT/tests/fuzz/corpus/$name" >"$log" 2>&1; then
        status=1
        echo "   FAILED: see $log and $artifacts"
        grep -E "ERROR|fuzz oracle failed|SUMMARY" "$log" | head -n 5 || true
    fi
    # Executions and coverage of the run: the last status line and the final statistics.
    grep -E "^#[0-9]+.*(DONE|cov:)" "$log" | tail -n 1 | sed 's/^/   /' || true
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$log" | sed 's/^/   /' || true
done
rm -rf "$work"
exit $status
