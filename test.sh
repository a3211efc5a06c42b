#!/usr/bin/env bash
# Installs, builds and runs every test through CTest.
#   ./test.sh             the normal build
#   ./test.sh --sanitize  with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

dir=build/test
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLIP_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build/sanitize
  # GCC 12 reports std::string copies as overlapping once ASan instruments them
  # (a known false -Wrestrict); the sanitizers themselves check the real thing.
  # Line tables are all a sanitizer report needs, and keep the build a third
  # of the size of one with full debug information.
  flags+=(-DFLIP_SANITIZE=ON -DFLIP_BENCH=OFF -DCMAKE_CXX_FLAGS=-Wno-restrict
          "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir"
# Tests that open a window or a sound device run without a display.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
