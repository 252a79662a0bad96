#!/usr/bin/env bash
# Start-up benchmark, offscreen and under Xvfb in one run (see StartupBench.cpp).
#   startup_bench.sh <orv-startup-bench> <dist folder> <orv-standin> <source folder> <certificate> <key> [runs]
# Prints each figure per platform (…_offscreen, …_xvfb) and then first_frame_vs_minimal and
# rss_main_window_mib as the worse of the two.
set -euo pipefail
bench=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

offscreen=$(QT_QPA_PLATFORM=offscreen "$bench" "$@")
sed 's/=/_offscreen=/' <<<"$offscreen"
xvfb=""
if xvfb=$(QT_QPA_PLATFORM=xcb bash "$here/../tests/support/with-xvfb.sh" "$bench" "$@"); then
    sed 's/=/_xvfb=/' <<<"$xvfb"
else
    echo "startup_bench: no Xvfb run (${xvfb:-Xvfb missing}); the offscreen figures stand alone" >&2
fi
value() { sed -n "s/^$1=//p" <<<"$2"; }
worse() { printf '%s\n' "$@" | sed '/^$/d' | sort -g | tail -n 1; }
echo "first_frame_vs_minimal=$(worse "$(value first_frame_vs_minimal "$offscreen")" "$(value first_frame_vs_minimal "$xvfb")")"
echo "rss_main_window_mib=$(worse "$(value rss_main_window_mib "$offscreen")" "$(value rss_main_window_mib "$xvfb")")"
