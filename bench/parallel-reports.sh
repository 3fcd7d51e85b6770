#!/bin/sh
# Runs RUNNERS `zelj-cli report` loops of ROUNDS reports each, all at once on one program
# folder, each loop for its own client of the demonstration disk. After every run the
# report file must be exactly one client's whole report, the report written to standard
# output ("-" or a link like /dev/stdout) must be the loop's own client's, and no run may fail. Then KILLS runs are
# killed at random moments: none may leave a file behind in the program folder.
#   bench/parallel-reports.sh BIN_DIR [ROUNDS [RUNNERS [KILLS]]]
# BIN_DIR holds zelj-cli and the data files (a build's bin folder).
set -eu
src="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(cd "$1" && pwd)"
rounds="${2:-300}"
runners="${3:-4}"
kills="${4:-100}"
cli="$bin/zelj-cli"

work="$(mktemp -d "${TMPDIR:-/tmp}/zelj-parallel-XXXXXX")"
trap 'rm -rf "$work"' EXIT
home="$work/home"
drive="$work/drive"
mkdir -p "$home" "$drive" "$work/ref" "$work/fail"
ln -s /proc/self/fd/1 "$work/stdout"
cp "$bin"/ZEL*.TXT "$home/"
cp "$src/demo/disk/DATA401.ZEL" "$drive/"
report() {  # report CLIENT [--out FILE]
    client="$1"
    shift
    "$cli" report --home "$home" --drive "$drive" --client "$client" "$@"
}

client=1
while [ "$client" -le "$runners" ]; do
    report "$client" --out "$work/ref/$client.prn" >/dev/null
    client=$((client + 1))
done
listing() { ls -A "$home" | sort | tr '\n' ' '; }
expected_files="$(listing)report.prn "

# One loop: report.prn must be a whole report of one of the clients (another loop may
# have replaced it since), standard output this loop's client's report.
loop() {
    own="$1"
    i=0
    while [ "$i" -lt "$rounds" ]; do
        if ! report "$own" >/dev/null 2>"$work/fail/$own.err"; then
            echo "client $own round $i: the run failed: $(cat "$work/fail/$own.err")" >>"$work/fail/log"
        fi
        cat "$home/report.prn" >"$work/seen.$own"
        whole=no
        n=1
        while [ "$n" -le "$runners" ]; do
            if cmp -s "$work/seen.$own" "$work/ref/$n.prn"; then
                whole=yes
            fi
            n=$((n + 1))
        done
        [ "$whole" = yes ] || echo "client $own round $i: report.prn is no client's whole report" >>"$work/fail/log"
        # Standard output named both ways: "-" and a symlink to it like /dev/stdout (one of
        # our own, so that an older zelj-cli, which renamed its report over the link,
        # cannot replace the system's).
        out=-
        [ $((i % 2)) = 0 ] || out="$work/stdout"
        if ! report "$own" --out "$out" 2>/dev/null | cmp -s - "$work/ref/$own.prn"; then
            echo "client $own round $i: standard output is not the client's report" >>"$work/fail/log"
        fi
        i=$((i + 1))
    done
}

start=$(date +%s%N)
client=1
while [ "$client" -le "$runners" ]; do
    loop "$client" &
    client=$((client + 1))
done
wait
end=$(date +%s%N)
runs=$((rounds * runners * 2))
echo "parallel reports: $runners x $rounds rounds ($runs runs) in $(((end - start) / 1000000)) ms"

# Killed runs: SIGKILL after a random delay of 0-20 ms.
i=0
while [ "$i" -lt "$kills" ]; do
    # The program itself in the background, not the report function: $! is then its
    # own process, so the kill reaches it and no orphan writes on after the check.
    "$cli" report --home "$home" --drive "$drive" --client 1 >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '0.%03d' $(( $(od -An -N1 -tu1 /dev/urandom) % 20 )))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    i=$((i + 1))
done
left="$(listing)"
if [ "$left" != "$expected_files" ] && [ "$left" != "$(echo "$expected_files" | sed 's/report.prn //')" ]; then
    echo "killed runs left files behind: $left" >>"$work/fail/log"
fi
echo "killed runs: $kills"

if [ -s "$work/fail/log" ]; then
    echo "FAILED: $(wc -l <"$work/fail/log") faults, by kind:"
    sed 's/^client [0-9]* round [0-9]*: //; s/: zelj-cli: .*//' "$work/fail/log" | sort | uniq -c
    echo "the first ones:"
    head -5 "$work/fail/log"
    exit 1
fi
echo "every report whole and of the right client; nothing left behind"
