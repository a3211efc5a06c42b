#!/usr/bin/env bash
# Installs, builds (Release) and runs the game: a window when a display is
# present, else a headless demo ride by the autopilot that prints its result.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFLIP_TESTS=OFF -DFLIP_BENCH=OFF >/dev/null
cmake --build build/release --target flipride
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/flipride "$@"
else
  # The demo: the autopilot rides the first hills and says how it went.
  [ $# -eq 0 ] && set -- --autopilot --level 1 --result-json
  exec build/release/flipride --headless "$@"
fi
