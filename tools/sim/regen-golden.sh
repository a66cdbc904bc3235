#!/usr/bin/env bash
# Writes the golden record of `vantaro-sim --seed 1 --games 2` that the tests compare with.
# Run it only when the record is meant to change, and say why in the commit.
#     tools/sim/regen-golden.sh [build directory, default: build]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target vantaro-sim
golden="$here/tests/sim/golden/seed1_games2.txt"
QT_QPA_PLATFORM=offscreen "$build/tools/sim/vantaro-sim" --seed 1 --games 2 > "$golden.new"
mv "$golden.new" "$golden"
echo "wrote ${golden#$here/}: $(wc -l < "$golden") lines"
