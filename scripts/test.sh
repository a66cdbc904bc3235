#!/usr/bin/env bash
# Builds everything and runs every test (the long ones too). Ends with CTest's summary.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" --test
cd "$here"
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
jobs="$(nproc)"
cmake --preset default -DVANTARO_BUILD_TESTS=ON
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
