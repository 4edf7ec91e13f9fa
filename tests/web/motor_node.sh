#!/usr/bin/env bash
# The browser engine under Node against the native runner (motor_node.js).
#   motor_node.sh TAVEX_RUN TAVEX_MOTOR_JS EJEMPLOS
# Exit 77 (skipped) when node or the WebAssembly build is missing, unless CI is
# set: there it is a failure.
set -uo pipefail
source "$(dirname "$0")/requisitos.sh"
command -v node >/dev/null 2>&1 || falta "node (Debian package nodejs)"
[ -f "$2" ] || falta "$2 (build it with: make wasm)"
terminar_si_falta
exec node "$(dirname "$0")/motor_node.js" "$2" "$1" "$3"
