#!/bin/sh
# lintian, at its most exacting, on the Debian package of this build: any error or
# warning fails. Skipped (status 77) where lintian is not installed.
#
# usage: LintianTest.sh PACKAGE_DIR VERSION
set -eu
out=$1
version=$2

if ! command -v lintian >/dev/null; then
    echo "lintian is not installed; skipped"
    exit 77
fi
deb=$(ls "$out"/zelj_"$version"_*.deb) || { echo "FAIL: no package zelj_${version}_*.deb" >&2; exit 1; }
lintian --pedantic --display-info --fail-on error,warning "$deb"
echo "lintian passes $deb"
