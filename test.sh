#!/usr/bin/env bash
# Builds everything (tests and benchmarks; benchmarks are compiled, not run) and runs every
# test, then does the same under the address and undefined-behaviour sanitizers, then fuzzes
# each fuzz target for 20 s under the address sanitizer (clang, build-fuzz/; fuzz/run.sh).
# Missing Debian packages are installed first. Exits non-zero when anything fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

"$here/install-deps.sh"

status=0
# Sources follow the repository's .clang-format.
if command -v git >/dev/null 2>&1 && git -C "$here" rev-parse >/dev/null 2>&1; then
    if ! git -C "$here" ls-files -z '*.cpp' '*.h' |
        (cd "$here" && xargs -0 clang-format --dry-run -Werror); then
        echo "test.sh: files are not formatted; run clang-format -i on them" >&2
        status=1
    fi
fi
# Each configuration is built once; ctest only runs what the build made.
run_configuration() {
    local dir="$1"
    shift
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$jobs"
    if ! (cd "$dir" && ctest --output-on-failure -j "$jobs"); then
        echo "test.sh: tests failed in $dir" >&2
        status=1
    fi
}

run_configuration "$here/build"
run_configuration "$here/build-sanitize" -DMEADOW_SANITIZE=ON -DMEADOW_BENCH=OFF
if ! MEADOW_JOBS="$jobs" "$here/fuzz/run.sh" 20 "$here/build-fuzz"; then
    echo "test.sh: fuzzing found a crash" >&2
    status=1
fi
exit "$status"
