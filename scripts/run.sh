#!/usr/bin/env bash
# Starts the desktop simulator. Without a display it says so in one line and
# runs the headless demonstration instead.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build="$raiz/$build" ;; esac

demo() {
  exec "$build/bin/tavex-run" super "$raiz/examples/suma_vector.pla" --mem "$raiz/examples/suma_vector.mem"
}

# A display, or a Qt platform chosen explicitly (offscreen, vnc...), runs the GUI.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are not set): running the headless demonstration instead."
  demo
fi
if [ ! -x "$build/bin/tavex" ]; then
  echo "The desktop program was not built ($build/bin/tavex is missing): running the headless demonstration instead."
  demo
fi
exec "$build/bin/tavex"
