#!/usr/bin/env bash
# Runs the screen-size test on the current X display as a player's screen: the X work area
# leaves out a taskbar at the bottom and Qt scales by the given factor.
#
#   screen_fit_under_xvfb.sh <test-program> <width> <height> <taskbar-height> <scale>
set -eu
program=$1 width=$2 height=$3 taskbar=$4 scale=$5
command -v xprop >/dev/null || { echo "screen_fit_under_xvfb: xprop is not installed, skipped"; exit 77; }
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $width, $((height - taskbar))"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale exec "$program"
