#!/usr/bin/env bash
# Runs a test as a throw-away user: a fresh home, runtime, configuration, data and cache
# folder for every run, no session bus of the real user (so no real keyring) and the token
# key kept in a key file inside that home. Every test starts through this wrapper.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/orv-test-user.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/runtime"
chmod 0700 "$root/runtime"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
       XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" ORV_TOKEN_KEY_STORE=file
unset DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_DIRS XDG_DATA_DIRS
"$@"
