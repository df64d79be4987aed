#!/usr/bin/env bash
# The long fuzzing run: every target for hours (default 2 h each; FUZZ_HOURS sets it), one after
# the other, keeping what each finds in build-fuzz/corpus/ for the next run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
hours="${FUZZ_HOURS:-2}"
exec "$here/run.sh" "$(awk -v h="$hours" 'BEGIN { printf "%d", h * 3600 }')" ${1:+"$1"}
