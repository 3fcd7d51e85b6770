#!/bin/sh
# Builds the test journal reader's fuzz target with clang and runs it for a bounded time,
# starting from a journal written by the program's own writer format.
#   run-journal-fuzz.sh BUILD_DIR [SECONDS]
set -eu
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
seconds="${2:-10}"

cmake -S "$src/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target journal_reader_fuzz

# A seed journal: each line is its payload, a blank and the CRC-32 of the payload.
seeds="$build/journal-seeds"
mkdir -p "$seeds" "$build/journal-corpus"
python3 - "$seeds/journal" <<'PY'
import sys, zlib
record = ("GARZA LUCIA" + " " * 310).encode("cp1252")
payloads = ["ZELJ-TEST-JOURNAL 1", "language English",
            "datafile " + b"/media/usb/DATA401.ZEL".hex(), "slot 3",
            "record " + record.hex(), "answer 1 1", "answer 2 2", "answer 1 2"]
with open(sys.argv[1], "wb") as out:
    for p in payloads:
        out.write(("%s %08x\n" % (p, zlib.crc32(p.encode()))).encode())
PY

ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1" "$build/journal_reader_fuzz" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$build/" "$build/journal-corpus" "$seeds"
