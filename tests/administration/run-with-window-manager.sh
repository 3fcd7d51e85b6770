#!/bin/sh
# Runs a test program on a private X server (Xvfb) with the openbox window manager, as a
# supervisor's desktop session would run the program. Exits 77, which the test run counts
# as skipped, when Xvfb, openbox or xdotool is not installed.
set -u
# shellcheck source=session-steps.sh
. "$(dirname "$0")/session-steps.sh"
require_tools Xvfb openbox xdotool

scratch=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
wait_for_start Xvfb "$scratch/xvfb.log" "$xvfb_pid" test -s "$scratch/display"
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY

# openbox with its own default bindings, from a home of its own.
HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
wait_for_start openbox "$scratch/openbox.log" "$wm_pid" managed

# On X11, Qt opens the session bus for the accessibility bridge; libdbus keeps a buffer
# to the end of the process, which the leak checker of the sanitize build would report.
suppress_leaks_of "$scratch" libdbus-1.so

# An X11 session of its own: a Wayland session the tests may have been started from is
# not this one.
unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb "$@"
