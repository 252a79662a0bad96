#!/usr/bin/env bash
# Saves a screenshot of each launcher window at scale 1 and 2 into <build>/screenshots.
# The staged launcher (<build>/dist) runs in a temporary working folder under Xvfb with the
# software Qt Quick back end, the closest to a player's screen that this machine has.
#
#   scripts/screenshots.sh [--all-languages] <build-dir> [window ...]     windows: update login main
#
# With --all-languages it saves each window in each of the thirteen interface languages
# instead, at scale 1, as <build>/screenshots/languages/<code>/<window>.png, for a person to
# look through (a few minutes; the default run stays short for CI).
#
# Exits 0 when something it needs is missing, saying what, so that test runs go on.
set -u

all_languages=0
if [[ "${1:-}" == "--all-languages" ]]; then
    all_languages=1
    shift
fi
# The codes of the language table (launcher/ui/LanguageTable.cpp).
languages=(ru en zh-cn zh-tw fr de it pt-br es pl hu cs ko)

build_dir=${1:-}
if [[ -z "$build_dir" ]]; then
    echo "usage: $0 [--all-languages] <build-dir> [update|login|main ...]" >&2
    exit 0
fi
shift
build_dir=$(cd "$build_dir" 2>/dev/null && pwd) || { echo "screenshots: no build folder $1, skipped"; exit 0; }
windows=("$@")
[[ ${#windows[@]} -eq 0 ]] && windows=(update login main)
dist_dir="$build_dir/dist"
ORV_SOURCE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out_dir="$build_dir/screenshots"

skip() {
    echo "screenshots: $*, skipped"
    exit 0
}

if [[ -z "${ORV_SCREENSHOTS_INNER:-}" ]]; then
    for tool in Xvfb xdotool import dbus-run-session; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (see scripts/packages.d/ui.txt)"
    done
    # Stage what was built last; an install that fails half-way still leaves a usable folder.
    cmake --install "$build_dir" --prefix "$dist_dir" >/dev/null 2>&1 || true
    [[ -x "$dist_dir/launcher" ]] || skip "no staged launcher in $dist_dir"
    mkdir -p "$out_dir"
    # The news and banners come from the stand-in services, as in the demo.
    if [[ -x "$build_dir/standin/orv-standin" && -f "$ORV_SOURCE_ROOT/scripts/demo-services.sh" ]]; then
        source "$ORV_SOURCE_ROOT/scripts/demo-services.sh"
        # The services point the staged endpoints at themselves; the staged file comes back after.
        saved_constants=$(mktemp)
        cp "$dist_dir/api_constants.json" "$saved_constants" 2>/dev/null
        trap 'stop_services; cp "$saved_constants" "$dist_dir/api_constants.json" 2>/dev/null; rm -f "$saved_constants"' EXIT
        if ! start_services "$build_dir" >/dev/null; then
            echo "screenshots: the stand-in services did not start; the main window shows no news"
        fi
    fi

    # One X server for all shots, big enough for the main window at scale 2.
    inner_timeout=300
    [[ $all_languages -eq 1 ]] && inner_timeout=1800
    ORV_SCREENSHOTS_INNER=1 ORV_SCREENSHOTS_ALL_LANGUAGES=$all_languages timeout "$inner_timeout" \
        "$ORV_SOURCE_ROOT/tests/support/with-xvfb.sh" -screen 2600x1700x24 "$0" "$build_dir" "${windows[@]}"
    status=$?
    [[ $status -eq 77 ]] && skip "no private X server could be started"
    [[ $status -eq 0 ]] || echo "screenshots: the capture run ended with status $status"
    exit 0
fi

# Inside the X server and the D-Bus session.
declare -A window_titles=([update]="Orv Launcher — Update" [login]="Orv Launcher — Sign in" [main]="Orv Launcher")

capture() {
    local window=$1 scale=$2 target=$3 language=${4:-}
    local work_dir
    work_dir=$(mktemp -d)
    cp -a "$dist_dir/." "$work_dir/"
    # The interface language is the one saved in the launcher's settings.
    if [[ -n "$language" ]]; then
        rm -f "$work_dir/launcher_settings.ini"
        printf '[General]\nLANGUAGE=%s\n' "$language" >"$work_dir/launcher_settings.ini"
    fi
    (
        cd "$work_dir" || exit 1
        ORV_UI_START_WINDOW=$window QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software QT_SCALE_FACTOR=$scale \
            exec ./launcher >"$work_dir/output.txt" 2>&1
    ) &
    local launcher_pid=$!
    local window_id=""
    # A translated title is not known here: then the launcher's one visible window is taken.
    local title_pattern="^${window_titles[$window]}\$"
    [[ -n "$language" ]] && title_pattern="."
    for _ in $(seq 100); do
        window_id=$(xdotool search --all --onlyvisible --pid "$launcher_pid" --name "$title_pattern" 2>/dev/null | head -n 1)
        [[ -n "$window_id" ]] && break
        kill -0 "$launcher_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -n "$window_id" ]]; then
        # First frames, fonts and images; the main window also waits for its news and pictures.
        if [[ $window == main ]]; then sleep 3; else sleep 0.6; fi
        if import -window "$window_id" "$target" 2>/dev/null; then
            echo "screenshots: saved $target"
        else
            echo "screenshots: could not capture the $window window"
        fi
    else
        echo "screenshots: the $window window did not appear; launcher output:"
        sed 's/^/    /' "$work_dir/output.txt" | tail -n 20
    fi
    kill "$launcher_pid" 2>/dev/null
    wait "$launcher_pid" 2>/dev/null
    rm -rf "$work_dir"
}

for window in "${windows[@]}"; do
    [[ -n "${window_titles[$window]:-}" ]] || { echo "screenshots: unknown window $window"; continue; }
    if [[ "${ORV_SCREENSHOTS_ALL_LANGUAGES:-0}" == 1 ]]; then
        for language in "${languages[@]}"; do
            mkdir -p "$out_dir/languages/$language"
            capture "$window" 1 "$out_dir/languages/$language/$window.png" "$language"
        done
    else
        capture "$window" 1 "$out_dir/$window.png"
        capture "$window" 2 "$out_dir/$window@2x.png"
    fi
done
exit 0
