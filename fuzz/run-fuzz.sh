#!/bin/sh
# Builds the scoring data loader's fuzz target with clang and runs it for a bounded time,
# starting from the test data files and the demonstration data files.
#   run-fuzz.sh BUILD_DIR [SECONDS]
set -eu
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
seconds="${2:-25}"

cmake -S "$src/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

seeds="$build/seeds"
mkdir -p "$seeds" "$build/corpus"
seed() {  # seed NAME KEY_FILE REPORT_FILE: the two files joined by a NUL byte
    { cat "$2"; printf '\000'; cat "$3"; } >"$seeds/$1"
}
seed fixture "$src/tests/scoring/data/ZELjB.TXT" "$src/tests/scoring/data/ZELRPT.TXT"
if [ -f "$src/data/ZELjB.TXT" ] && [ -f "$src/data/ZELRPT.TXT" ]; then
    seed demonstration "$src/data/ZELjB.TXT" "$src/data/ZELRPT.TXT"
fi

# The corpus kept in the build folder lets later runs start where earlier ones ended.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1" "$build/scoring_loader_fuzz" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$seeds"
