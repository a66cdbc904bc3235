#!/usr/bin/env bash
# Builds everything and runs every test: a minute of fuzzing the options file reader, the
# whole suite under AddressSanitizer + UndefinedBehaviorSanitizer, then the whole suite
# (the long tests too) in the normal build. Ends with CTest's summary of that last run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" --test
cd "$here"
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
# The music the game keeps as rendered goes there too, not into the caller's home.
export XDG_CACHE_HOME="$XDG_RUNTIME_DIR/cache"
# And the games the game keeps (the one in progress, the finished ones).
export XDG_STATE_HOME="$XDG_RUNTIME_DIR/state"
export XDG_DATA_HOME="$XDG_RUNTIME_DIR/data"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
jobs="$(nproc)"

echo "== fuzzing the options file reader"
"$here/scripts/fuzz.sh" "${VANTARO_FUZZ_SECONDS:-60}"

echo "== every test under the sanitizers"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --preset asan -DVANTARO_BUILD_TESTS=ON >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" -LE 'soak|installed'
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== every test"
cmake --preset default -DVANTARO_BUILD_TESTS=ON >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
