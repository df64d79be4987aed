#!/usr/bin/env bash
# Builds the game and starts it; every argument goes to the game, e.g.
#   ./run.sh --headless --script scripts/main_menu_to_modes.script
# Missing Debian packages are installed first.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$here/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target meadow
exec "$here/build/meadow" "$@"
