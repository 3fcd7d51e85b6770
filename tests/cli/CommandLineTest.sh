#!/bin/sh
# The command-line conventions of both programs, one row per case: what each run must
# exit with and what it must say. "full" rows write standard output to /dev/full, where
# every write fails.
#
# usage: CommandLineTest.sh ZELJ_CLI ZELJ DEMO_DRIVE SCRATCH_DIR VERSION
set -u
cli=$1
gui=$2
demo=$3
scratch=$4
version=$5

rm -rf "$scratch"
mkdir -p "$scratch/home"
file=$scratch/a-file
: >"$file"
failures=0

# expect STATUS out|err TEXT COMMAND...: the command exits with STATUS and TEXT is in
# what it wrote on that stream.
expect() {
    status=$1 stream=$2 text=$3
    shift 3
    "$@" >"$scratch/out" 2>"$scratch/err"
    got=$?
    if [ "$got" -ne "$status" ] || ! grep -qF -- "$text" "$scratch/$stream"; then
        echo "FAIL: $* exited $got (expected $status), wanted \"$text\" on std$stream" >&2
        sed 's/^/  stdout: /' "$scratch/out" | head -5 >&2
        sed 's/^/  stderr: /' "$scratch/err" | head -5 >&2
        failures=$((failures + 1))
    fi
}

# full TEXT COMMAND...: with standard output on /dev/full the command fails with status 1
# and one line on standard error, holding TEXT.
full() {
    text=$1
    shift
    "$@" >/dev/full 2>"$scratch/err"
    got=$?
    if [ "$got" -ne 1 ] || [ "$(wc -l <"$scratch/err")" -ne 1 ] ||
        ! grep -qF -- "$text" "$scratch/err"; then
        echo "FAIL: $* >/dev/full exited $got (expected 1); stderr:" >&2
        sed 's/^/  /' "$scratch/err" >&2
        failures=$((failures + 1))
    fi
}

lost="could not write to standard output: No space left on device"

# zelj-cli
expect 0 out "usage: zelj-cli" "$cli" -h
expect 0 out "usage: zelj-cli" "$cli" --help
expect 0 out "Commands:" "$cli" help
expect 0 out "Commands:" "$cli" list --help
expect 0 out "Commands:" "$cli" list -h
expect 0 out "Commands:" "$cli" report --drive "$demo" --help
expect 0 out "zelj-cli $version" "$cli" --version
expect 0 out "1-" "$cli" list --drive "$demo" --
expect 0 out "1-" "$cli" -- list --drive "$demo"
expect 2 err 'unexpected argument "--drive"' "$cli" list -- --drive "$demo"
expect 2 err 'unknown command "--help"' "$cli" -- --help
expect 1 err "the drive folder \"$file\" is not a folder" "$cli" list --drive "$file"
expect 1 err "the drive folder \"$scratch/absent\" does not exist" "$cli" list --drive "$scratch/absent"
expect 2 err "unknown option --bogus" "$cli" --bogus
expect 2 err "unknown option -x" "$cli" list -x --drive "$demo"
expect 2 err "list does not take --bogus" "$cli" list --bogus 1 --drive "$demo"
expect 2 err "option --drive needs a value" "$cli" list --drive
expect 2 err "the option --home follows the command" "$cli" --home "$scratch/home" list
expect 2 err 'unknown command "bogus"' "$cli" bogus
expect 2 err "usage: zelj-cli" "$cli"
full "$lost" "$cli" -h
full "$lost" "$cli" --version
full "$lost" "$cli" list --help
full "$lost" "$cli" list --drive "$demo"
full "$lost" "$cli" score --drive "$demo" --client 1
full "$lost" "$cli" export --drive "$demo"
# 48 clients, whose export fills the output buffer: the first write fails mid-run.
mkdir "$scratch/big"
for copy in 1 2 3 4 5 6; do cat "$demo/DATA401.ZEL"; done >"$scratch/big/DATA401.ZEL"
full "$lost" "$cli" export --drive "$scratch/big"
full "standard output could not be written" "$cli" export --drive "$demo" --out -
full "$lost" "$cli" report --drive "$demo" --client 1 --out "$scratch/report.prn"
printf 'Code1\n' | full "$lost" "$cli" set-secret-code --home "$scratch/home"

# zelj: nothing below opens a window.
expect 0 out "usage: zelj [--home DIR]" "$gui" -h
expect 0 out "usage: zelj [--home DIR]" "$gui" --help
expect 0 out "zelj $version" "$gui" --version
expect 2 err "unknown option --bogus" "$gui" --bogus
expect 2 err "unknown option -x" "$gui" -x
expect 2 err "option --home needs a value" "$gui" --home
expect 2 err 'unexpected argument "stray"' "$gui" stray
expect 2 err 'unexpected argument "--help"' "$gui" -- --help
expect 1 err "the program folder $file is not a folder" "$gui" --home="$file"
expect 1 err "the program folder $scratch/absent does not exist" "$gui" --home "$scratch/absent"
expect 1 err "zelj: no display" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --home "$scratch/home"
expect 1 err "zelj: no display" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$gui" --home "$scratch/home"
expect 1 err "zelj: no display" \
    env DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM="wayland;xcb" "$gui" --home "$scratch/home"
full "$lost" "$gui" --help
full "$lost" "$gui" --version

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "every command-line case passed"
