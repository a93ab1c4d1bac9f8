#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds on
# a copy of its seed corpus (fuzz/corpus/<name> for fuzz_<name>), so the
# committed corpus stays as it is. Fails when any target finds a crash; the
# crashing inputs are kept in <build-dir>/fuzz/artifacts/<target>/.
# Targets run side by side, one per processor (FUZZ_JOBS to choose), each
# for the whole time given; each one's output goes to its own log, printed
# when it ends.
#   tools/fuzz.sh <build-dir> <seconds>
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: tools/fuzz.sh <build-dir> <seconds>" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
jobs=${FUZZ_JOBS:-$(nproc)}

targets=$(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ -z "$targets" ]; then
    echo "no fuzz targets in $build/fuzz (build the fuzz_targets target first)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_target <target>: one target on a copy of its corpus; its status is
# left in $work/<name>.status.
run_target() {
    local target=$1 name corpus artifacts rc
    name=$(basename "$target")
    corpus="$work/$name.corpus"
    mkdir -p "$corpus"
    if [ -d "$root/fuzz/corpus/${name#fuzz_}" ]; then
        cp -r "$root/fuzz/corpus/${name#fuzz_}/." "$corpus/"
    fi
    artifacts="$build/fuzz/artifacts/$name"
    mkdir -p "$artifacts"
    rc=0
    "$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" > "$work/$name.log" 2>&1 || rc=$?
    echo "$rc" > "$work/$name.status"
    {
        echo "== $name for ${seconds}s"
        cat "$work/$name.log"
        [ "$rc" -eq 0 ] || echo "== $name found a crash; inputs in $artifacts"
    } >&2
}

running=0
for target in $targets; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
wait

status=0
for target in $targets; do
    name=$(basename "$target")
    [ "$(cat "$work/$name.status" 2>/dev/null || echo 1)" = 0 ] || status=1
done
exit $status
