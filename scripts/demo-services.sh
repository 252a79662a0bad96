# shellcheck shell=bash
# The local stand-in services of the demo (orv-standin): login, release, news and banners,
# Steam exchange, crash upload and game content, all on 127.0.0.1. Sourced by demo.sh:
#   start_services <builddir>   starts them, writes <builddir>/dist/api_constants.json that
#                               points the launcher at them, exports STANDIN_*_PORT
#   stop_services               stops them (SIGTERM, then SIGKILL after ten seconds)
# STANDIN_LOGIN_PORT / STANDIN_WEB_PORT may be set beforehand to fixed ports (0 = free ones),
# STANDIN_RELEASE_DIR to a folder of published launcher releases (demo-selfupdate.sh).

ORV_STANDIN_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
STANDIN_PID=""

start_services() {
    local build
    build="$(cd "${1:?usage: start_services <builddir>}" && pwd)"
    local program="$build/standin/orv-standin"
    local run="$build/standin/demo"
    if [ ! -x "$program" ]; then
        echo "demo: orv-standin is not built ($program)" >&2
        return 1
    fi
    case "$build$ORV_STANDIN_SOURCE" in
        *'"'* | *'\'*)
            echo "demo: the build folder's path must not contain quotes or backslashes" >&2
            return 1
            ;;
    esac
    mkdir -p "$run" "$build/demo-content" "$build/dist"
    cat >"$run/standin.json" <<JSON
{
    "bind": "127.0.0.1",
    "login_port": ${STANDIN_LOGIN_PORT:-0},
    "web_port": ${STANDIN_WEB_PORT:-0},
    "steam_port": 3000,
    "project_id": "7",
    "data_dir": "$ORV_STANDIN_SOURCE/tools/standin/data",
    "cert": "$build/certs/standin-cert.pem",
    "key": "$build/certs/standin-key.pem",
    "content_root": "$build/demo-content",
    "content_accepts_session_tokens": true,
    "dump_dir": "$build/standin/dumps",
    "api_constants_file": "$build/dist/api_constants.json"${STANDIN_RELEASE_DIR:+,
    \"release_dir\": \"$STANDIN_RELEASE_DIR\",
    \"releases_file\": \"$STANDIN_RELEASE_DIR/releases.json\"}
}
JSON
    : >"$run/stdout"
    "$program" --config "$run/standin.json" >"$run/stdout" 2>"$run/stderr" &
    STANDIN_PID=$!

    local line="" waited=0
    while [ $waited -lt 150 ]; do
        line="$(head -n 1 "$run/stdout" 2>/dev/null || true)"
        [ -n "$line" ] && break
        if ! kill -0 "$STANDIN_PID" 2>/dev/null; then
            break
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    if [[ ! "$line" =~ ^orv-standin\ ready\ login=([0-9]+)\ web=([0-9]+)\ steam=([0-9]+)$ ]]; then
        echo "demo: the stand-in services did not start:" >&2
        cat "$run/stderr" >&2
        stop_services
        return 1
    fi
    export STANDIN_LOGIN_PORT="${BASH_REMATCH[1]}"
    export STANDIN_WEB_PORT="${BASH_REMATCH[2]}"
    export STANDIN_STEAM_PORT="${BASH_REMATCH[3]}"
    export STANDIN_PID
    echo "stand-in services: login https://127.0.0.1:$STANDIN_LOGIN_PORT," \
        "web http://127.0.0.1:$STANDIN_WEB_PORT, steam http://127.0.0.1:$STANDIN_STEAM_PORT"
    echo "demo accounts: demo@orv.test / demo-pass, tester / tester-pass (see docs/standin.md)"
}

stop_services() {
    [ -n "${STANDIN_PID:-}" ] || return 0
    if kill -0 "$STANDIN_PID" 2>/dev/null; then
        kill -TERM "$STANDIN_PID" 2>/dev/null || true
        local waited=0
        while kill -0 "$STANDIN_PID" 2>/dev/null && [ $waited -lt 100 ]; do
            sleep 0.1
            waited=$((waited + 1))
        done
        kill -KILL "$STANDIN_PID" 2>/dev/null || true
    fi
    wait "$STANDIN_PID" 2>/dev/null || true
    STANDIN_PID=""
}
