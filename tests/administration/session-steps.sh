# Steps shared by the scripts that run a test program in a private display session
# (run-with-window-manager.sh, run-with-compositor.sh); sourced, not run.

# Exits 77, which the test run counts as skipped, when one of the named tools is not
# installed.
require_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed (scripts/install-deps installs it)"
            exit 77
        fi
    done
}

# Waits up to ten seconds for a condition (a command and its arguments) to hold. When it
# does not, or the process `pid` (when not empty) ends first, prints `what` did not
# start and its log, and exits 1.
wait_for_start() {
    what=$1 log=$2 pid=$3
    shift 3
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || { [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; }; then
            echo "$what did not start:" && cat "$log"
            exit 1
        fi
        sleep 0.1
    done
}

# Has the sanitize build's leak checker pass over what a system library (`$2`) keeps to
# the end of the process; the suppression file goes into the folder `$1`.
suppress_leaks_of() {
    printf 'leak:%s\n' "$2" >"$1/lsan.supp"
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$1/lsan.supp"
    export LSAN_OPTIONS
}
