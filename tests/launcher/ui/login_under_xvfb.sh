#!/usr/bin/env bash
# Signs in through the real launcher's login window under Xvfb, as a player would: the
# stand-in services answer, xdotool types. A wrong password first (its message is kept as a
# screenshot), then the demo account's password, which must lead to the main window.
#
#   tests/support/with-xvfb.sh login_under_xvfb.sh <launcher> <orv-standin> <source-dir> \
#       <certificate> <key> <screenshot-dir>
#
# Exits 77 (skipped) when a tool it needs is missing, 0 when the sign-in worked.
set -u

launcher=$1 standin=$2 source_dir=$3 certificate=$4 key=$5 shots=$6
demo_login="demo@orv.test"
demo_password="demo-pass"

skip() {
    echo "login_under_xvfb: $*, skipped"
    exit 77
}
fail() {
    echo "login_under_xvfb: FAILED: $*"
    if [[ -n "${work:-}" && -f "$work/launcher-output.txt" ]]; then
        echo "launcher output:"
        sed 's/^/    /' "$work/launcher-output.txt" | tail -n 30
    fi
    exit 1
}

for tool in xdotool import; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (see scripts/packages.d/login.txt)"
done
[[ -n "${DISPLAY:-}" ]] || skip "no display (run it through tests/support/with-xvfb.sh)"

work=$(mktemp -d)
standin_pid=""
launcher_pid=""
cleanup() {
    [[ -n "$launcher_pid" ]] && kill "$launcher_pid" 2>/dev/null && wait "$launcher_pid" 2>/dev/null
    [[ -n "$standin_pid" ]] && kill -TERM "$standin_pid" 2>/dev/null && wait "$standin_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots" "$work/app" "$work/home" "$work/runtime" "$work/config" "$work/data" "$work/standin"
chmod 700 "$work/runtime"

# The program folder: the runtime files beside the launcher, and then the
# stand-in services on free ports, which write the launcher's endpoint file there when ready.
cp -a "$source_dir/runtime/." "$work/app/"
rm -f "$work/app/CMakeLists.txt"

cat >"$work/standin/config.json" <<EOF
{
    "bind": "127.0.0.1", "login_port": 0, "web_port": 0, "steam_port": 0,
    "data_dir": "$source_dir/tools/standin/data",
    "cert": "$certificate", "key": "$key",
    "dump_dir": "$work/standin/dumps", "content_root": "$work/standin/content",
    "api_constants_file": "$work/app/api_constants.json"
}
EOF
mkdir -p "$work/standin/dumps" "$work/standin/content"
"$standin" --config "$work/standin/config.json" >"$work/standin/output.txt" 2>&1 &
standin_pid=$!
for _ in $(seq 100); do
    grep -q '^orv-standin ready' "$work/standin/output.txt" 2>/dev/null && break
    kill -0 "$standin_pid" 2>/dev/null || break
    sleep 0.1
done
grep -q '^orv-standin ready' "$work/standin/output.txt" || fail "the stand-in services did not start: $(cat "$work/standin/output.txt")"


(
    cd "$work/app" || exit 1
    HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        ORV_TOKEN_KEY_STORE=file QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software \
        exec "$launcher" >"$work/launcher-output.txt" 2>&1
) &
launcher_pid=$!

# Waits for a visible launcher window whose title ends in the given text; prints its id.
wait_for_window() {
    local title=$1 id=""
    for _ in $(seq 150); do
        id=$(xdotool search --all --onlyvisible --pid "$launcher_pid" --name "${title}\$" 2>/dev/null | head -n 1)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        kill -0 "$launcher_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The update window comes first and hands over to the login window.
login_window=$(wait_for_window "Sign in") || fail "the login window did not appear"
# Without a window manager the keyboard goes where the input focus is set by hand, once the
# window has been drawn.
focus_window() {
    for _ in $(seq 50); do
        xdotool windowfocus --sync "$1" 2>/dev/null
        [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}
# Waits until the window has been drawn and its picture has settled: two captures in a row alike,
# with more than one colour in them.
wait_until_drawn() {
    local previous="" current
    for _ in $(seq 100); do
        current=$(import -window "$1" png:- 2>/dev/null | md5sum)
        if [[ -n "$current" && "$current" == "$previous" ]] \
            && [[ "$(import -window "$1" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null)" -gt 1 ]]; then
            return 0
        fi
        previous=$current
        sleep 0.1
    done
    return 1
}
wait_until_drawn "$login_window" || fail "the login window was never drawn"
focus_window "$login_window" || fail "the login window does not take the keyboard"

# A wrong password: the service's own words are shown.
xdotool type --delay 20 "$demo_login"
xdotool key Tab
xdotool type --delay 20 "wrong-password"
xdotool key Return
for _ in $(seq 100); do
    grep -q 'Loading login_url failed: "Invalid login or password."' "$work/launcher-output.txt" && break
    sleep 0.1
done
grep -q 'Loading login_url failed: "Invalid login or password."' "$work/launcher-output.txt" \
    || fail "the service did not refuse the wrong password"
wait_until_drawn "$login_window" || fail "the login window did not settle after the message"
import -window "$login_window" "$shots/login-failed.png" || fail "could not save the screenshot"
echo "login_under_xvfb: saved $shots/login-failed.png"

# The password field is selected again: the right password replaces the wrong one.
xdotool type --delay 20 "$demo_password"
xdotool key Return
main_window=$(wait_for_window "^Orv Launcher") || fail "the main window did not appear after signing in"
wait_until_drawn "$main_window" || fail "the main window was never drawn"
import -window "$main_window" "$shots/login-main-window.png" 2>/dev/null \
    && echo "login_under_xvfb: saved $shots/login-main-window.png"

settings="$work/app/launcher_settings.ini"
grep -q "^LOGIN=$demo_login\$" "$settings" || fail "the login was not stored: $(cat "$settings")"
grep -q '^TOKEN=.' "$settings" || fail "no token was stored"
# The token itself never reaches the settings file in the clear, nor the log.
token=$(grep -o '"token": *"[^"]*"' "$source_dir/tools/standin/data/accounts.json" | head -n 1 | sed 's/.*"\([^"]*\)"$/\1/')
[[ -n "$token" ]] || fail "the demo account's token is unknown"
! grep -q "$token" "$settings" || fail "the token is stored in the clear"
! grep -q "$token" "$work/launcher-output.txt" || fail "the token reached the log"
! grep -q "$demo_password" "$work/launcher-output.txt" || fail "the password reached the log"
! grep -q "wrong-password" "$work/launcher-output.txt" || fail "the password reached the log"
echo "login_under_xvfb: signed in as $demo_login and reached the main window"
exit 0
