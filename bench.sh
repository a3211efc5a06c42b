#!/usr/bin/env bash
# Builds Release and runs every benchmark; arguments go to the benchmark
# executable (./bench.sh --benchmark_filter=Ride).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
dir=${BENCH_BUILD:-build/release}  # BENCH_BUILD overrides the build folder
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFLIP_TESTS=OFF -DFLIP_BENCH=ON >/dev/null
cmake --build "$dir" --target flipride flipride_bench
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy FLIP_ASSETS="$PWD/assets" FLIPRIDE="$PWD/$dir/flipride"
exec "$dir/bench/flipride_bench" "$@"
