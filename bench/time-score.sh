#!/bin/sh
# Times the whole `zelj-cli score` process against a process that only reads the same
# files (read_files_only) and against cat, and prints the ratios; `zelj-cli list` shows
# what the program's own start-up costs without scoring. Use a release build on an
# otherwise idle machine:
#   bench/time-score.sh build/default/bin [RUNS]
set -eu
src="$(cd "$(dirname "$0")/.." && pwd)"
bin="$1"
runs="${2:-300}"
drive="$src/demo/disk"
files="$bin/ZELjB.TXT $bin/ZELRPT.TXT $drive/DATA401.ZEL"

# Average microseconds per run of the command, best of three rounds.
time_per_run() {
    best=""
    for round in 1 2 3; do
        start=$(date +%s%N)
        i=0
        while [ "$i" -lt "$runs" ]; do
            "$@" >/dev/null
            i=$((i + 1))
        done
        end=$(date +%s%N)
        us=$(((end - start) / runs / 1000))
        if [ -z "$best" ] || [ "$us" -lt "$best" ]; then
            best=$us
        fi
    done
    echo "$best"
}

# shellcheck disable=SC2086 # the file list is meant to split
score=$(time_per_run "$bin/zelj-cli" score --home "$bin" --drive "$drive" --client 1)
# The same program doing no scoring: its own start-up cost.
list=$(time_per_run "$bin/zelj-cli" list --drive "$drive")
# shellcheck disable=SC2086
bare=$(time_per_run "$bin/read_files_only" $files)
# shellcheck disable=SC2086
catonly=$(time_per_run cat $files)
echo "zelj-cli score:   $score us per process"
echo "zelj-cli list:    $list us per process"
echo "read_files_only:  $bare us per process"
echo "cat:              $catonly us per process"
awk -v s="$score" -v b="$bare" -v c="$catonly" \
    'BEGIN { printf "ratio to read_files_only: %.2f\nratio to cat: %.2f\n", s / b, s / c }'
