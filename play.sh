#!/usr/bin/env bash
# Installs, builds (Release) and runs the game: a window when a display is
# present, else a headless demo ride by the autopilot that prints its result.
# The build prints one line; its log is build/release/build.log.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build release flipride
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/flipride "$@"
else
  # The demo: the autopilot rides the first hills and says how it went.
  [ $# -eq 0 ] && set -- --autopilot --level 1 --result-json
  exec build/release/flipride --headless "$@"
fi
