#!/usr/bin/env bash
# Installs what the project needs, builds it, stages build/dist and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

orv_install_packages
orv_build

jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$ORV_BUILD" --output-on-failure -j"$jobs"

# Every fuzz target for a short time over its seed corpus, in its own clang build
# (build-fuzz). ORV_SKIP_FUZZ=1 leaves this out; ORV_FUZZ_SECONDS sets the time per target.
if [ "${ORV_SKIP_FUZZ:-0}" != 1 ]; then
    "$ORV_ROOT/scripts/fuzz.sh" "${ORV_FUZZ_SECONDS:-10}"
fi

# Screenshots of the three windows for a person to look at (not a pass/fail check).
if [ -x "$ORV_ROOT/scripts/screenshots.sh" ]; then
    "$ORV_ROOT/scripts/screenshots.sh" "$ORV_BUILD" || echo "screenshots: not taken"
fi
