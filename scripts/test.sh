#!/usr/bin/env bash
# Installs what the project needs, builds it, stages build/dist and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

orv_install_packages
orv_build

jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$ORV_BUILD" --output-on-failure -j"$jobs"

# The Windows back ends, cross-built with mingw-w64 and tested under Wine; ORV_SKIP_WINDOWS=1
# leaves them out (they need no Qt and none of the build above).
if [ "${ORV_SKIP_WINDOWS:-}" != 1 ]; then
    "$ORV_ROOT/scripts/wine-test.sh"
fi

# Screenshots of the three windows for a person to look at (not a pass/fail check).
if [ -x "$ORV_ROOT/scripts/screenshots.sh" ]; then
    "$ORV_ROOT/scripts/screenshots.sh" "$ORV_BUILD" || echo "screenshots: not taken"
fi
