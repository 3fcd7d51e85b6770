#!/bin/sh
# Runs fuzz targets for a bounded time each, starting from the shipped files.
#   run-fuzz.sh BUILD_DIR [SECONDS [TARGET...]]   builds first, then runs every target
#   run-fuzz.sh --built BUILD_DIR SECONDS TARGET  runs one target already built
# TARGET is a name without "_fuzz": scoring_loader, client_file, report_text,
# paragraph_file, profile_file, item_file, test_journal.
set -eu
src="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = "--built" ]; then
    shift
else
    sh "$src/fuzz/build-fuzz.sh" "$1"
fi
build="$1"
seconds="${2:-25}"
shift $(( $# < 2 ? $# : 2 ))
targets="${*:-scoring_loader client_file report_text paragraph_file profile_file item_file test_journal}"

# seed TARGET NAME FILE...: one seed, the files joined by NUL bytes.
seed() {
    dir="$build/seeds/$1"
    name="$2"
    shift 2
    mkdir -p "$dir"
    : >"$dir/$name"
    first=1
    for file in "$@"; do
        [ "$first" = 1 ] || printf '\000' >>"$dir/$name"
        cat "$file" >>"$dir/$name"
        first=0
    done
}

for target in $targets; do
    rm -rf "$build/seeds/$target"
    case "$target" in
        scoring_loader)
            seed "$target" fixture "$src/tests/scoring/data/ZELjB.TXT" "$src/tests/scoring/data/ZELRPT.TXT"
            seed "$target" shipped "$src/data/ZELjB.TXT" "$src/data/ZELRPT.TXT" ;;
        client_file)
            seed "$target" demo "$src/demo/disk/DATA401.ZEL" ;;
        report_text)
            seed "$target" fixture "$src/tests/scoring/data/ZELRPT.TXT"
            seed "$target" shipped "$src/data/ZELRPT.TXT" ;;
        paragraph_file)
            for file in "$src"/data/ZEL*.TXT; do
                case "$(basename "$file")" in
                    ZELjB.TXT|ZELRPT.TXT) ;;
                    *) seed "$target" "$(basename "$file")" "$file" ;;
                esac
            done ;;
        profile_file)
            mkdir -p "$build/seeds/$target"
            printf '[Options]\r\nSystemDB=/opt/zelj/qxbltd.mda\r\n[Settings]\r\nNumLock=True\r\nPrintDOS=False\r\n[Path]\r\nFilePath=/media/usb\r\n[Security]\r\nSecretCode=pbkdf2$1$2\r\n' \
                >"$build/seeds/$target/shipped" ;;
        item_file)
            seed "$target" english "$src/data/items_en.txt"
            seed "$target" spanish "$src/data/items_es.txt" ;;
        test_journal)
            # A journal as the program writes it: each line its payload, a blank and the
            # CRC-32 of the payload.
            mkdir -p "$build/seeds/$target"
            python3 - "$build/seeds/$target/journal" <<'PY'
import sys, zlib
record = ("GARZA LUCIA" + " " * 310).encode("cp1252")
payloads = ["ZELJ-TEST-JOURNAL 1", "language English",
            "datafile " + b"/media/usb/DATA401.ZEL".hex(), "slot 3",
            "record " + record.hex(), "answer 1 1", "answer 2 2", "answer 1 2"]
with open(sys.argv[1], "wb") as out:
    for p in payloads:
        out.write(("%s %08x\n" % (p, zlib.crc32(p.encode()))).encode())
PY
            ;;
        *) echo "run-fuzz.sh: no target $target" >&2; exit 2 ;;
    esac
    # The corpus kept in the build folder lets later runs start where earlier ones ended.
    # The targets' scratch folders go into the build folder too, and are removed after
    # the run whatever way the fuzzer ends.
    mkdir -p "$build/corpus/$target"
    scratch="$build/scratch/$target"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    status=0
    TMPDIR="$scratch" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1" "$build/${target}_fuzz" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$build/$target-" \
        "$build/corpus/$target" "$build/seeds/$target" || status=$?
    rm -rf "$scratch"
    [ "$status" = 0 ] || exit "$status"
done
