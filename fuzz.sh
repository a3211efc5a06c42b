#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them.
#   ./fuzz.sh                       lists the targets
#   ./fuzz.sh <target> <seconds>    fuzzes <target> for that long
#   ./fuzz.sh all <seconds>         fuzzes every target in turn, that long each (CI)
# Inputs found along the way grow build/fuzz/corpus/<target>, seeded from
# fuzz/<target>/corpus; a crashing input is kept in build/fuzz/crashes/<target>
# and the run fails. FUZZ_BUILD overrides the build folder.
set -euo pipefail
cd "$(dirname "$0")"

# fuzz/support holds the shared harness, no target.
targets=$(find fuzz -mindepth 2 -maxdepth 2 -name '*.cpp' -printf '%h\n' | xargs -n1 basename | sort -u)
if [ $# -lt 2 ]; then
  echo "usage: $0 <target> <seconds>"
  echo "targets:" $targets
  exit 2
fi
target=$1 seconds=$2
if [ "$target" = all ]; then
  for t in $targets; do "$0" "$t" "$seconds" || exit $?; done
  exit 0
fi
echo "$targets" | grep -qx "$target" || { echo "no fuzz target '$target' (targets: $targets)"; exit 2; }

scripts/install-deps
dir=${FUZZ_BUILD:-build/fuzz}
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFLIP_FUZZ=ON -DFLIP_TESTS=OFF -DFLIP_BENCH=OFF >/dev/null
cmake --build "$dir" --target "fuzz_$target"

corpus="$dir/corpus/$target" crashes="$dir/crashes/$target"
mkdir -p "$corpus" "$crashes"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy FLIP_ASSETS="$PWD/assets"
# -timeout: an input that takes seconds is a hang; -rss_limit_mb: one that eats memory is a fault too.
exec "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "fuzz/$target/corpus"
