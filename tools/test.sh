#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   tools/test.sh            normal build in build/
#   SANITIZE=1 tools/test.sh build and tests under AddressSanitizer and UBSan in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-vlgothic: the windows' half-width katakana texts, which DejaVu lacks.
packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev ccache
          midicsv openttd-openmsx qt6-base-dev xvfb xauth fonts-dejavu-core fonts-vlgothic)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

jobs=$(nproc)
if [ -n "${SANITIZE:-}" ]; then
    build=${BUILD_DIR:-build-asan}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOLANTRIX_SANITIZE=ON -DVOLANTRIX_BENCH=OFF \
          -DVOLANTRIX_GUI=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    build=${BUILD_DIR:-build}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j "$jobs"
if [ -n "${SANITIZE:-}" ]; then
    # Each test program runs once as a whole: starting a sanitized process
    # per test case costs more than the tests themselves.
    export VOLANTRIX_SOURCE_DIR="$PWD"
    status=0
    while IFS= read -r program; do
        echo "== $program"
        "$program" --gtest_brief=1 || status=1
    done < <(find "$build/tests" -type f -name '*_tests' -perm -u+x | sort)
    exit $status
fi
# The window tests need a display: a virtual one of their own, looked for
# from a random number up so that runs side by side do not share one. The
# server must not reset between two test programs, or the next one finds no
# display while it does.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
