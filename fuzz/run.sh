#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, each from its corpus in fuzz/corpus/<target>/.
#   fuzz/run.sh [SECONDS_EACH] [BUILD_DIR]     (defaults: 20 s, build-fuzz/)
# Configures and builds BUILD_DIR with clang first. New inputs go to BUILD_DIR/corpus/<target>/
# (the repository's seeds stay as they are); a crash leaves its input in
# BUILD_DIR/crashes/<target>-* and makes the script exit non-zero. Add every crash as a case of
# the normal tests before fixing it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
build="${2:-$here/build-fuzz}"
jobs="${MEADOW_JOBS:-$(nproc)}"

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMEADOW_FUZZ=ON -DMEADOW_TESTS=OFF -DMEADOW_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
status=0
for seeds in "$here"/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    work="$build/corpus/$target"
    mkdir -p "$work" "$build/crashes"
    echo "fuzz: $target for ${seconds} s"
    # -rss_limit_mb: the huge-string rows of save_rows are meant to be big, not unbounded.
    if ! "$build/fuzz_$target" "$work" "$seeds" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" 2>"$build/$target.log"; then
        echo "fuzz: $target failed; see $build/$target.log and $build/crashes/" >&2
        tail -n 30 "$build/$target.log" >&2
        status=1
    fi
    grep -E '^stat::number_of_executed_units|^Done ' "$build/$target.log" | sed "s/^/fuzz: $target: /"
done
exit "$status"
