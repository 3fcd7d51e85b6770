#!/bin/sh
# Builds the fuzz targets with clang into BUILD_DIR.
#   build-fuzz.sh BUILD_DIR
set -eu
src="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$src/fuzz" -B "$1" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$1"
