#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Used by run.sh and test.sh.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libsqlite3-dev sqlite3 libfmt-dev libcli11-dev
          libgtest-dev libgmock-dev libbenchmark-dev librecast-dev libbullet-dev libsdl2-dev
          libimgui-dev clang-format
          # The window: OpenGL headers, Mesa's software rasteriser, the interface font, a
          # virtual X server and a PNG reader for the window tests on machines without a display.
          libgl-dev libgl1-mesa-dri xvfb fonts-dejavu-core libpng-dev
          # The fuzz runs: clang with its libFuzzer runtime.
          clang libclang-rt-14-dev)

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "install-deps: not a Debian system; make sure these are installed: ${packages[*]}" >&2
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    state="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
    [ "$state" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
