#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds on
# a copy of its seed corpus (fuzz/corpus/<name> for fuzz_<name>), so the
# committed corpus stays as it is. Fails when any target finds a crash; the
# crashing inputs are kept in <build-dir>/fuzz/artifacts/<target>/.
#   tools/fuzz.sh <build-dir> <seconds>
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: tools/fuzz.sh <build-dir> <seconds>" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2

targets=$(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ -z "$targets" ]; then
    echo "no fuzz targets in $build/fuzz (build the fuzz_targets target first)" >&2
    exit 2
fi

status=0
for target in $targets; do
    name=$(basename "$target")
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    if [ -d "$root/fuzz/corpus/${name#fuzz_}" ]; then
        cp -r "$root/fuzz/corpus/${name#fuzz_}/." "$work/"
    fi
    artifacts="$build/fuzz/artifacts/$name"
    mkdir -p "$artifacts"
    echo "== $name for ${seconds}s"
    if ! "$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$artifacts/" -print_final_stats=1 "$work"; then
        echo "== $name found a crash; inputs in $artifacts" >&2
        status=1
    fi
    rm -rf "$work"
    trap - EXIT
done
exit $status
