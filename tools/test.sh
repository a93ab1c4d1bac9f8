#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   tools/test.sh            normal build in build/
#   SANITIZE=1 tools/test.sh build and tests under AddressSanitizer and UBSan in build-asan/
#   SANITIZE=1 FUZZ=1 tools/test.sh  the same, and the fuzz targets built in the same folder
#                            (tools/fuzz.sh build-asan SECONDS runs them)
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/packages.sh

# Beside what the programs and the window's texts need: clang and its
# sanitizer runtime for the sanitizer and fuzz builds, the test and
# benchmark frameworks, the songs and tools the tests read, and a virtual
# display for the window tests.
# locales: the character maps with which the tests build a locale with a
# decimal comma, where none is installed (else those tests skip).
install_packages "${program_packages[@]}" clang libclang-rt-14-dev lld libgtest-dev libgmock-dev \
    libbenchmark-dev ccache midicsv openttd-openmsx xvfb xauth locales

jobs=$(nproc)
start=$SECONDS
took() { echo "== $1: $((SECONDS - start)) s"; start=$SECONDS; }
if [ -n "${SANITIZE:-}" ]; then
    build=${BUILD_DIR:-build-asan}
    # clang compiles the instrumented build in about half the time gcc takes.
    CC=${CC:-clang} CXX=${CXX:-clang++} \
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOLANTRIX_SANITIZE=ON -DVOLANTRIX_TESTS=ON \
          -DVOLANTRIX_BENCH=OFF -DVOLANTRIX_GUI=OFF -DVOLANTRIX_FUZZ="$([ -n "${FUZZ:-}" ] && echo ON || echo OFF)"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    # The corpus checks convert every openmsx song several times; under the
    # sanitizers a tenth of the songs (each check on the same ones) keeps
    # them within the CI's time, and the normal run converts them all.
    export VOLANTRIX_CORPUS_EVERY=${VOLANTRIX_CORPUS_EVERY:-10}
    # Two checks of the shipped data run the same loaders and generators
    # some thousand times over (the check command on the whole data folder
    # once for each damaged file, every preset's text with each switch
    # flipped): a third of the sanitized run's time. The normal run keeps
    # them, and the fuzz targets built beside these tests feed the same
    # loaders damaged files under the sanitizers.
    export GTEST_FILTER=${GTEST_FILTER:-"-CliRunnerTest.CheckLoadsEveryDataFileAndNamesThoseThatFail:PresetRuleTextTest.NoSingleSwitchLeavesASubroutineCallWithoutItsSubroutine"}
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    build=${BUILD_DIR:-build}
    # The tests and benchmarks are asked for by name: the folder may be the
    # one tools/convert.sh configured without them.
    # CI builds the benchmarks without measuring them: their link-time
    # optimization, some two minutes of a two-core machine, is left out there.
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOLANTRIX_TESTS=ON -DVOLANTRIX_BENCH=ON \
          -DVOLANTRIX_BENCH_LTO="$([ "${CI:-}" = true ] && echo OFF || echo ON)"
fi
took configure
cmake --build "$build" -j "$jobs"
took build
if [ -n "${SANITIZE:-}" ]; then
    # Each test program runs as a whole, not a process per test case:
    # starting a sanitized process per case costs more than the cases
    # themselves. The programs run side by side, each cut into as many
    # shards as there are processors so that the longest does not run
    # alone at the end; each shard writes a log of its own, printed when it
    # ends.
    export VOLANTRIX_SOURCE_DIR="$PWD"
    logs=$(mktemp -d)
    trap 'rm -rf "$logs"' EXIT
    # A folder configured without the tests has no test programs: that is a
    # failure, not a pass.
    programs=$(find "$build/tests" -type f -name '*_tests' -perm -u+x 2>/dev/null | sort)
    if [ -z "$programs" ]; then
        echo "== no test programs in $build/tests" >&2
        exit 1
    fi
    printf '%s\n' "$programs" |
        while IFS= read -r program; do
            for ((shard = 0; shard < jobs; shard++)); do echo "$program $shard"; done
        done |
        GTEST_TOTAL_SHARDS=$jobs xargs -P "$jobs" -L 1 sh -c 'log="$0/$(basename "$1").$2.log"
            if GTEST_SHARD_INDEX=$2 "$1" --gtest_brief=1 > "$log" 2>&1; then r=passed
            else r=FAILED; touch "$log.failed"; fi
            { echo "== $1 (shard $2 of $GTEST_TOTAL_SHARDS) $r"; cat "$log"; } >&2' "$logs"
    took tests
    if ls "$logs"/*.failed >/dev/null 2>&1; then
        echo "== failed: $(cd "$logs" && ls *.failed | sed 's/\.log\.failed//' | tr '\n' ' ')" >&2
        exit 1
    fi
    exit 0
fi
# The window tests need a display: a virtual one of their own, looked for
# from a random number up so that runs side by side do not share one. The
# server must not reset between two test programs, or the next one finds no
# display while it does.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
took tests
