#!/usr/bin/env bash
# Builds the game and starts it from the build tree, with its data files beside it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
cd "$here"
cmake --preset default -DVANTARO_BUILD_TESTS=OFF -DVANTARO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build --preset default --target vantaro
# The game finds help.txt, the music and its settings file in its working directory.
run="$here/build/run"
mkdir -p "$run"
for f in "$here"/data/*; do
  [ -e "$run/$(basename "$f")" ] || ln -s "$f" "$run/$(basename "$f")"
done
cd "$run"
exec "$here/build/src/shell/vantaro" "$@"
