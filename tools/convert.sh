#!/usr/bin/env bash
# The main job: sets up the machine, builds the programs and their data
# folder and converts the example song, or the songs given. Each converted
# song is written beside its source as <name>_lumo.mid, and the converter
# names it.
#   tools/convert.sh [SONG.mid ...]
# Installs with apt-get (through sudo when not root) only the Debian
# packages the programs need, and builds in Release into build/ (BUILD_DIR
# to choose) without the tests and benchmarks, which tools/test.sh adds to
# the same folder.
set -euo pipefail

songs=()
for song in "$@"; do
    songs+=("$(realpath -m -- "$song")")
done
cd "$(dirname "$0")/.."
source tools/packages.sh

install_packages "${program_packages[@]}"

build=${BUILD_DIR:-build}
# A new folder is configured without the test framework and with the
# profile-guided optimization (a copy of the programs is built and trained
# on the example song first: a conversion then takes about a seventh less
# time, for a build some minutes longer); a folder configured before
# (tools/test.sh ran in it) keeps its choices, and only the programs are
# built here.
options=()
if [ ! -f "$build/CMakeCache.txt" ]; then
    options=(-DVOLANTRIX_TESTS=OFF -DVOLANTRIX_BENCH=OFF -DVOLANTRIX_PGO=ON)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
cmake --build "$build" -j "$(nproc)" --target programs

[ ${#songs[@]} -gt 0 ] || songs=("$build/bin/examples/demo_band.mid")
status=0
for song in "${songs[@]}"; do
    rc=0
    "$build/bin/volantrix" convert "$song" || rc=$?
    [ $rc -le $status ] || status=$rc
done
exit $status
