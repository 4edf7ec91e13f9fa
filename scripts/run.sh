#!/usr/bin/env bash
# Starts the simulator; without a display, says so and runs the headless demonstration.
set -euo pipefail
build=${1:-build}
if [ -x "$build/bin/tavex" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/tavex"
fi
if [ -x "$build/bin/tavex" ]; then
  echo "No display found (DISPLAY is not set): running the headless demonstration instead."
fi
exec "$build/bin/tavex-run" super examples/suma_vector.pla --mem examples/suma_vector.mem
