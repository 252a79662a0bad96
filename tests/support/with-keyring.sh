#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked Secret Service
# (gnome-keyring) whose keyrings live in a throw-away home folder.
set -u
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
    exec "$@"
fi
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
export ORV_KEYRING_HOME="$keyring_home"
dbus-run-session -- bash -c '
    export HOME="$ORV_KEYRING_HOME" XDG_DATA_HOME="$ORV_KEYRING_HOME/data"
    mkdir -p "$XDG_DATA_HOME"
    eval "$(printf "orv-test" | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)"
    export ORV_SECRET_SERVICE_AVAILABLE=1
    "$@"
' keyring "$@"
