#!/bin/sh
# Runs a command (a benchmark) with TMPDIR on a fresh ext4 file system as a desktop
# installation makes it: created with mkfs.ext4's defaults (a journal) and mounted
# with the default options (no `discard`). Compare its figures with those of the same
# command on the machine's own TMPDIR to see what the file system adds.
#
#   bench/on-journaled-ext4.sh build/default/bin/report_bench --benchmark_filter=Batch
#
# Needs root (a loop mount) and e2fsprogs; the file system lives in a 512 MB image
# file that is removed at the end.
set -eu

if [ "$#" -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "$0: a loop mount needs root" >&2
    exit 77
fi

work=$(mktemp -d)
cleanup() {
    if mountpoint -q "$work/mnt"; then
        umount "$work/mnt"
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

truncate -s 512M "$work/ext4.img"
mkfs.ext4 -q -F "$work/ext4.img"
mkdir "$work/mnt"
mount -o loop "$work/ext4.img" "$work/mnt"
chmod 1777 "$work/mnt"

TMPDIR="$work/mnt" "$@"
