#!/bin/sh
# Runs a test program on a private headless Wayland compositor, as a supervisor's Wayland
# session would run the program:
#   sway           lets a program have every key, its own shortcuts included;
#   sway-refusing  the same compositor set never to allow that;
#   weston         offers no such thing.
# For sway the test gets its IPC socket (SWAYSOCK) and two key bindings: Mod4+d, one of
# the compositor's shortcuts, and Mod4+F12, which runs even while a program has every
# key; both run "nop", which the IPC reports. Exits 77, which the test run counts as
# skipped, when the compositor or a tool the test uses is not installed.
# Usage: run-with-compositor.sh sway|sway-refusing|weston PROGRAM [ARGUMENT...]
set -u
compositor=$1
shift
case "$compositor" in
sway | sway-refusing) tools="sway swaymsg wtype setpriv" ;;
weston) tools="weston setpriv" ;;
*)
    echo "unknown compositor: $compositor"
    exit 2
    ;;
esac
# shellcheck source=session-steps.sh
. "$(dirname "$0")/session-steps.sh"
# shellcheck disable=SC2086
require_tools $tools

scratch=$(mktemp -d)
compositor_pid=""
cleanup() {
    [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# sway refuses to run as root: there, the compositor runs as nobody, in a runtime folder
# of its own (the test's own process, as root, may still connect to it).
chmod 711 "$scratch"
runtime="$scratch/compositor"
mkdir -m 700 "$runtime"
as_user=""
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$runtime"
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi

case "$compositor" in
sway | sway-refusing)
    {
        echo "xwayland disable"
        echo "bindsym Mod4+d nop show the desktop"
        echo "bindsym --inhibited Mod4+F12 nop end mark"
        [ "$compositor" = sway-refusing ] && echo "seat * shortcuts_inhibitor disable"
    } >"$scratch/sway.conf"
    # shellcheck disable=SC2086
    $as_user env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$scratch/sway.conf" >"$scratch/compositor.log" 2>&1 &
    ;;
weston)
    # shellcheck disable=SC2086
    $as_user env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        weston --backend=headless-backend.so --shell=kiosk-shell.so --no-config \
        --socket=wayland-1 --idle-time=0 >"$scratch/compositor.log" 2>&1 &
    ;;
esac
compositor_pid=$!

# Ready once its socket is there (sway picks the name), and for sway its IPC socket too.
socket() {
    for candidate in "$runtime"/wayland-*; do
        [ -S "$candidate" ] && echo "$candidate" && return 0
    done
    return 1
}
ready() {
    socket >/dev/null &&
        { [ "$compositor" = weston ] || ls "$runtime"/sway-ipc.*.sock >/dev/null 2>&1; }
}
wait_for_start "$compositor" "$scratch/compositor.log" "$compositor_pid" ready
WAYLAND_DISPLAY=$(socket)
export WAYLAND_DISPLAY
if [ "$compositor" != weston ]; then
    SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock)
    export SWAYSOCK
fi

# The test's own runtime folder, as Qt wants it: the user's alone.
XDG_RUNTIME_DIR="$scratch/client"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

# Qt's Wayland platform leaves the compositor's globals it bound to the end of the
# process, which the leak checker of the sanitize build would report. libwayland has no
# frame pointers: only the slow unwinder sees past it to the caller, so that the leaks of
# Qt alone are passed over.
suppress_leaks_of "$scratch" libQt6WaylandClient.so
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export ASAN_OPTIONS

QT_QPA_PLATFORM=wayland "$@"
