#!/usr/bin/env bash
# Fuzzes the options file reader with libFuzzer (clang) for a while: ./scripts/fuzz.sh [seconds]
# New inputs go to a scratch copy of the kept corpus; pass --keep to add them to the corpus.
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
cmake --build build-fuzz --target settings_fuzz
corpus="$here/tests/fuzz/corpus"
work="$(mktemp -d)"
cp -r "$corpus"/. "$work"/ 2>/dev/null || true
./build-fuzz/tests/fuzz/settings_fuzz "$work" -max_total_time="$seconds" -max_len=256 \
  -print_final_stats=1 2>&1 | tail -n 12
if [ "$keep" = "--keep" ]; then
  ./build-fuzz/tests/fuzz/settings_fuzz -merge=1 "$corpus" "$work" >/dev/null 2>&1
fi
echo "fuzz: settings reader ran ${seconds}s without a failure"
