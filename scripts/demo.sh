#!/usr/bin/env bash
# Installs what the project needs, builds it, starts the local stand-in services, publishes
# the demo game and runs the launcher from build/dist. Without a display the launcher runs
# under Xvfb for ORV_DEMO_SECONDS (default 20) and a screenshot goes to build/demo-screenshot.png.
#   demo.sh --self-update [launcher arguments]   the stand-in announces a signed launcher build 60
#                                                and the launcher updates itself to it first
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

self_update=0
if [ "${1:-}" = "--self-update" ]; then
    self_update=1
    shift
fi

orv_install_packages
orv_build
if [ $self_update = 1 ]; then
    source "$ORV_ROOT/scripts/demo-selfupdate.sh"
    publish_demo_release "$ORV_BUILD"
fi

cleanup() { :; }
if [ -f "$ORV_ROOT/scripts/demo-services.sh" ]; then
    source "$ORV_ROOT/scripts/demo-services.sh"
    start_services "$ORV_BUILD"
    cleanup() { stop_services; }
fi
trap cleanup EXIT
if [ -f "$ORV_ROOT/scripts/demo-game.sh" ]; then
    source "$ORV_ROOT/scripts/demo-game.sh"
    publish_demo_game "$ORV_BUILD" "$ORV_BUILD/demo-content"
fi

cd "$ORV_BUILD/dist"
if [ -n "${DISPLAY:-}" ]; then
    ./launcher "$@"
else
    seconds="${ORV_DEMO_SECONDS:-20}"
    screenshot="$ORV_BUILD/demo-screenshot.png"
    export QT_QUICK_BACKEND=software
    xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- bash -c '
        ./launcher "$@" & launcher_pid=$!
        sleep 5
        import -window root "'"$screenshot"'" 2>/dev/null && echo "screenshot: '"$screenshot"'"
        sleep $(( '"$seconds"' > 5 ? '"$seconds"' - 5 : 0 ))
        kill $launcher_pid 2>/dev/null; wait $launcher_pid 2>/dev/null || true
    ' demo "$@"
fi
