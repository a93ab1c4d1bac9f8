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
# A test that runs away (a loop that allocates, a wait that never ends)
# fails on its own instead of taking the machine or the run: every test
# process may take TEST_MEMORY_MB of memory and run TEST_SECONDS. The bounds
# lie far above what a correct test needs: the window tests map the most,
# some 1.3 GB, nearly all of it address space that Qt and the graphics
# library reserve (every other test maps 160 MB at most), and the longest
# test takes some 16 s on a loaded machine (under the sanitizers a test
# process holds 700 MB at most, a whole program's shard 90 s); a fault that
# allocates in a loop reaches 4 GB in seconds. Without the sanitizers the bound is on the
# address space each test process maps (ulimit -v): such a test ends in
# std::bad_alloc. The sanitizers reserve terabytes of address space for
# their shadow memory, so there the bound is on the memory in use, which
# the sanitizer checks itself (hard_rss_limit_mb): such a test ends with
# "hard rss limit exhausted".
memory_mb=${TEST_MEMORY_MB:-4096}
seconds=${TEST_SECONDS:-600}
bounds="each test process may take $memory_mb MB and run $seconds s (TEST_MEMORY_MB, TEST_SECONDS)"
start=$SECONDS
took() { echo "== $1: $((SECONDS - start)) s"; start=$SECONDS; }
if [ -n "${SANITIZE:-}" ]; then
    build=${BUILD_DIR:-build-asan}
    # clang compiles the instrumented build in about half the time gcc takes.
    CC=${CC:-clang} CXX=${CXX:-clang++} \
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOLANTRIX_SANITIZE=ON -DVOLANTRIX_TESTS=ON \
          -DVOLANTRIX_BENCH=OFF -DVOLANTRIX_GUI=OFF -DVOLANTRIX_FUZZ="$([ -n "${FUZZ:-}" ] && echo ON || echo OFF)"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:hard_rss_limit_mb=$memory_mb
    # The corpus checks convert every openmsx song several times; under the
    # sanitizers a tenth of the songs (each check on the same ones) keeps
    # them within the CI's time, and the normal run converts them all.
    export VOLANTRIX_CORPUS_EVERY=${VOLANTRIX_CORPUS_EVERY:-10}
    # Two checks of the shipped data run the same loaders and generators
    # some thousand times over (the check command on the whole data folder
    # once for each damaged file, every preset's text with each switch
    # flipped): a third of the sanitized run's time. The normal run keeps
    # them, and the fuzz targets built beside these tests feed the same
    # loaders damaged files under the sanitizers. The pinned bytes of every
    # preset's family songs (187 conversions, 15 s of processor time here)
    # check what the data makes the converter write, which the normal run
    # holds; the sanitized run keeps every family's conversion tests.
    export GTEST_FILTER=${GTEST_FILTER:-"-CliRunnerTest.CheckLoadsEveryDataFileAndNamesThoseThatFail:PresetRuleTextTest.NoSingleSwitchLeavesASubroutineCallWithoutItsSubroutine:ConvertedBytes.EveryPresetPlaysItsFamilysSongsAsRecorded"}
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
    echo "== $bounds"
    printf '%s\n' "$programs" |
        while IFS= read -r program; do
            for ((shard = 0; shard < jobs; shard++)); do echo "$program $shard"; done
        done |
        GTEST_TOTAL_SHARDS=$jobs TEST_SECONDS=$seconds xargs -P "$jobs" -L 1 sh -c 'log="$0/$(basename "$1").$2.log"
            if GTEST_SHARD_INDEX=$2 timeout -k 10 "$TEST_SECONDS" "$1" --gtest_brief=1 > "$log" 2>&1; then r=passed
            else
                r=$?; touch "$log.failed"
                [ "$r" -eq 124 ] && r="FAILED: stopped after $TEST_SECONDS s" || r=FAILED
            fi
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
# The memory bound is set inside the virtual display's command, so that it
# holds for ctest and the tests it starts, not for the display server.
echo "== $bounds"
if ! xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -noreset" \
    sh -c 'ulimit -v "$1" && exec ctest --test-dir "$2" --output-on-failure --no-tests=error -j "$3" --timeout "$4"' \
    sh $((memory_mb * 1024)) "$build" "$jobs" "$seconds"; then
    echo "== a test that ends in std::bad_alloc or \"Timeout\" went past the bounds: $bounds" >&2
    exit 1
fi
took tests
# The odd-song check: 300 well-formed songs that push the converter (squashed
# time, hundreds of notes sounding together, tempos and meters at their
# extremes, runs of 300,000 controllers), side by side. A song that takes
# more than 10 s or 1,200 MB (wide bounds: they find a stall or a song that
# takes gigabytes, not a slow machine; the largest, five channels of 300,000
# controllers each, one of them converted, takes some 780 MB and the slowest
# some 3 s here), or crashes, changes its source,
# leaves a temporary file or writes what midicsv cannot read, fails the
# test command; the failing songs are kept and named.
"$build/tools/mutatesongs" --odd --seconds 10 --megabytes 1200 --jobs "$jobs" "$build/bin/volantrix" 300 1
took "odd songs"
