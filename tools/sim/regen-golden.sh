#!/usr/bin/env bash
# Writes the golden records the tests compare with: `vantaro-sim --seed 1 --games 2` (Classic
# against random clicks), and the Strong and the Expert players against themselves.
# Run it only when a record is meant to change, and say why in the commit.
#     tools/sim/regen-golden.sh [build directory, default: build]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target vantaro-sim
dir="$here/tests/sim/golden"
write() {
  local golden="$dir/$1"
  shift
  QT_QPA_PLATFORM=offscreen "$build/tools/sim/vantaro-sim" "$@" > "$golden.new"
  mv "$golden.new" "$golden"
  echo "wrote ${golden#$here/}: $(wc -l < "$golden") lines"
}
write seed1_games2.txt --seed 1 --games 2
write seed1_games3_strong.txt --seed 1 --games 3 --gold strong --teal strong
write seed2_games2_expert.txt --seed 2 --games 2 --gold expert --teal expert --cap 80 --sinkholes 30
