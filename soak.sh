#!/usr/bin/env bash
# Rides the game headless at random for a given simulated time and reports
# crashes and memory growth (the resident set, sampled each simulated minute).
#   ./soak.sh <simulated-seconds> [seed]
# Exit status: 0 flat memory, 3 memory grew, anything else a crash or failure.
set -uo pipefail
cd "$(dirname "$0")"
[ $# -ge 1 ] || { echo "usage: $0 <simulated-seconds> [seed]"; exit 2; }
seconds=$1 seed=${2:-1}

scripts/install-deps || exit 1
# The test build's tree (line tables for a crash's stack, and shared with ./test.sh).
scripts/build test flipride || exit 1
dir=build/test

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
start=$(date +%s)
"$dir/flipride" --soak "$seconds" --seed "$seed" --data-dir "$data" --assets "$PWD/assets"
status=$?
echo "soak.sh: $(( $(date +%s) - start )) s of real time"
if [ $status -gt 128 ]; then
  echo "soak.sh: CRASH: the game died of signal $((status - 128)) (seed $seed)"
elif [ $status -eq 3 ]; then
  echo "soak.sh: memory grew (seed $seed)"
elif [ $status -ne 0 ]; then
  echo "soak.sh: the soak failed with status $status (seed $seed)"
fi
exit $status
