#!/usr/bin/env bash
# tavex-run built as WebAssembly and run under Node against the native tavex-run:
# every example with the options the runner's own tests use, both languages;
# standard output, standard error, exit code and every file written must agree
# byte for byte.
#   comparar_node.sh NATIVO TAVEX_RUN_JS EJEMPLOS
# Exit 77 (skipped) when node or the WebAssembly build is missing, unless CI is
# set: there it is a failure.
set -uo pipefail

# Absolute: each runner works in a folder of its own.
nativo=$(realpath -m "$1")
wasm=$(realpath -m "$2")
ejemplos=$(realpath -m "$3")

source "$(dirname "$0")/../web/requisitos.sh"
command -v node >/dev/null 2>&1 || falta "node (Debian package nodejs)"
[ -f "$wasm" ] || falta "$wasm (build it with: make wasm)"
terminar_si_falta

trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
casos=0
fallos=0

# One case: both runners in empty folders of their own (files they write are named
# relative to it), under the language given; then every result compared.
comparar() {
  local idioma=$1
  shift
  local n d
  casos=$((casos + 1))
  for d in nativo wasm; do
    rm -rf "$trabajo/$d"
    mkdir -p "$trabajo/$d/salida"
  done
  (cd "$trabajo/nativo/salida" && env -i PATH="$PATH" LANG="$idioma" "$nativo" "$@" >../out 2>../err
    echo $? >../codigo)
  (cd "$trabajo/wasm/salida" && env -i PATH="$PATH" LANG="$idioma" node "$wasm" "$@" >../out 2>../err
    echo $? >../codigo)
  if ! n=$(diff -r "$trabajo/nativo" "$trabajo/wasm" 2>&1); then
    fallos=$((fallos + 1))
    echo "DIFFERENT (LANG=$idioma): tavex-run $*"
    echo "$n" | head -20
  fi
}

largo="$ejemplos/bucle_largo"
for pla in "$ejemplos"/*.pla; do
  base=${pla%.pla}
  mem=()
  [ -f "$base.mem" ] && mem=(--mem "$base.mem")
  # The long loop runs whole once per machine below; here it stops early.
  limite=()
  [ "$base" = "$largo" ] && limite=(--max-cycles 400)
  comparar C super "$pla" "${mem[@]}" "${limite[@]}" --save-mem final.mem --timeline t.csv
  comparar C super "$pla" "${mem[@]}" "${limite[@]}" --json --timeline t.csv
  comparar C super "$pla" "${mem[@]}" --max-cycles 60 --trace
  comparar C super "$pla" "${mem[@]}" "${limite[@]}" --miss-percent 30 --seed 5 --json
  comparar C super "$pla" "${mem[@]}" "${limite[@]}" --issue 2 --units 1,2,2,2,2,1 --latencies 5,2,4,6,4,2 \
    --miss-latency 7
  comparar C schedule "$pla" --units 1,2,2,2,2,1 --latencies 5,2,4,6,4,2
  comparar C schedule "$pla" --out auto.vliw
  comparar es_ES.UTF-8 compare "$pla" "${mem[@]}" "${limite[@]}"
  if [ -f "$base.vliw" ]; then
    comparar C vliw "$pla" "$base.vliw" "${mem[@]}" "${limite[@]}" --save-mem final.mem --timeline t.csv
    comparar C vliw "$pla" "$base.vliw" "${mem[@]}" --max-cycles 60 --trace
    comparar C vliw "$pla" "$base.vliw" "${mem[@]}" "${limite[@]}" --miss-percent 30 --seed 5 --json
    comparar C check "$pla" "$base.vliw"
    comparar es_ES.UTF-8 compare "$pla" "${mem[@]}" "${limite[@]}" --vliw "$base.vliw" --json
  fi
done

# Whole long runs, the cycle limit, grading, and what is refused, in both languages.
for idioma in C es_ES.UTF-8; do
  comparar "$idioma" super "$largo.pla"
  comparar "$idioma" vliw "$largo.pla" "$largo.vliw" --json
  comparar "$idioma" super "$largo.pla" --max-cycles 25
  comparar "$idioma" grade "$ejemplos/suma_vector.pla" --mem "$ejemplos/suma_vector.mem" "$ejemplos/suma_vector.vliw" \
    "$ejemplos/bucle_contado.vliw" --max-cycles 500 --html notas.html
  comparar "$idioma" --help
  comparar "$idioma" --version
  comparar "$idioma" vliw --help
  comparar "$idioma" super
  comparar "$idioma" super "$ejemplos/no_existe.pla"
  comparar "$idioma" super "$ejemplos/suma_vector.mem"
  comparar "$idioma" vliw "$ejemplos/suma_vector.pla" "$ejemplos/suma_vector.pla"
  comparar "$idioma" check "$ejemplos/suma_vector.pla" "$ejemplos/copia_memoria.vliw"
  comparar "$idioma" super "$ejemplos/suma_vector.pla" --units 1,2
  comparar "$idioma" super "$ejemplos/suma_vector.pla" --save-mem no/existe/x.mem
done

echo "$casos cases, $fallos different"
[ "$fallos" -eq 0 ]
