#!/usr/bin/env bash
# Fuzzes the options file reader and the game record reader with libFuzzer (clang), the
# seconds shared between them: ./scripts/fuzz.sh [seconds]
# New inputs go to scratch copies of the kept corpora; pass --keep to add them to the corpora.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
keep="${2:-}"
cd "$here"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVANTARO_FUZZ=ON -DVANTARO_BUILD_TESTS=OFF \
  -DVANTARO_BUILD_BENCHMARKS=OFF -DVANTARO_BUILD_DESKTOP=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --target settings_fuzz record_fuzz
settingsSeconds=$(( (seconds + 1) / 2 ))
recordSeconds=$(( seconds - settingsSeconds ))
# fuzz TARGET CORPUS SECONDS MAXLEN
fuzz() {
  local corpus="$here/tests/fuzz/$2"
  local work
  work="$(mktemp -d)"
  cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  ./build-fuzz/tests/fuzz/"$1" "$work" -max_total_time="$3" -max_len="$4" \
    -print_final_stats=1 2>&1 | tail -n 12
  if [ "$keep" = "--keep" ]; then
    ./build-fuzz/tests/fuzz/"$1" -merge=1 "$corpus" "$work" >/dev/null 2>&1
  fi
  rm -rf "$work"
}
fuzz settings_fuzz corpus "$settingsSeconds" 256
fuzz record_fuzz record_corpus "$recordSeconds" 16384
echo "fuzz: settings reader ${settingsSeconds}s, record reader ${recordSeconds}s, without a failure"
