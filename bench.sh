#!/usr/bin/env bash
# Builds Release and runs every benchmark; arguments go to the benchmark
# executable (./bench.sh --benchmark_filter=Ride).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
# The release tree, shared with ./play.sh.
scripts/build release flipride flipride_bench
dir=build/release
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy FLIP_ASSETS="$PWD/assets" FLIPRIDE="$PWD/$dir/flipride"
exec "$dir/bench/flipride_bench" "$@"
