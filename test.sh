#!/usr/bin/env bash
# Builds everything (tests and benchmarks; benchmarks are compiled, not run) and runs every
# test, then does the same under the address and undefined-behaviour sanitizers.
# Missing Debian packages are installed first. Exits non-zero when anything fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

"$here/scripts/install-deps.sh"

status=0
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
exit "$status"
