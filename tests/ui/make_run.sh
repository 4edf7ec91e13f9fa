#!/usr/bin/env bash
# What `make run` does after building: with a display the GUI starts (checked
# on the offscreen platform: the process that stays up is bin/tavex); without
# one, a single line says so and the headless demonstration runs.
set -uo pipefail
raiz=$1
build=$2
salida=$(mktemp)
# The program reads and writes its settings here, never in the user's own.
export XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -f "$salida"; rm -rf "$XDG_CONFIG_HOME"' EXIT

QT_QPA_PLATFORM=offscreen bash "$raiz/scripts/run.sh" "$build" >"$salida" 2>&1 &
pid=$!
sleep 3
programa=$(readlink "/proc/$pid/exe" || true)
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [[ "$programa" != */bin/tavex ]]; then
  echo "FAIL: with a display run.sh should leave bin/tavex running, found '${programa}'"
  cat "$salida"
  exit 1
fi

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$raiz/scripts/run.sh" "$build" >"$salida" 2>&1
estado=$?
primera=$(head -n 1 "$salida")
if [[ "$primera" != "No display found"* ]]; then
  echo "FAIL: without a display the first line should say so, got '$primera'"
  exit 1
fi
if [ "$estado" -ne 0 ] || [ "$(wc -l <"$salida")" -lt 2 ]; then
  echo "FAIL: the headless demonstration did not run (status $estado)"
  cat "$salida"
  exit 1
fi
echo "ok"
