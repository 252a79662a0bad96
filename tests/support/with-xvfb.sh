#!/usr/bin/env bash
# Runs a command on a private Xvfb display (chosen by the server itself) inside a private
# D-Bus session, then stops the display. Exits 77 (a skipped test) when Xvfb or
# dbus-run-session is missing or the display does not come up.
#
#   with-xvfb.sh [-screen WxHxD] <command> [arguments...]
set -u
screen=1600x1000x24
if [[ "${1:-}" == "-screen" ]]; then
    screen=$2
    shift 2
fi
for tool in Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "with-xvfb: $tool is not installed, skipped"; exit 77; }
done

display_file=$(mktemp)
# -noreset: what a client sets on the root window (the work area) outlives that client.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -s "$display_file" ]] && break
    sleep 0.1
done
display_number=$(cat "$display_file")
rm -f "$display_file"
if [[ -z "$display_number" ]]; then
    kill "$xvfb_pid" 2>/dev/null
    echo "with-xvfb: Xvfb did not start, skipped"
    exit 77
fi

DISPLAY=":$display_number" dbus-run-session -- "$@"
status=$?
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $status
