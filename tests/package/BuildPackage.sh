#!/bin/sh
# Packs a build tree into its Debian package, as scripts/build-deb does, for the tests
# that check the package. gzip packs the unoptimised binaries of a test build far
# faster than xz (zstd would be faster still, but lintian refuses it).
#
# usage: BuildPackage.sh BUILD_DIR PACKAGE_DIR
set -eu
build=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip) \
    >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
ls "$out"/zelj_*.deb
