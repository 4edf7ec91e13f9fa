#!/usr/bin/env bash
# Runs every fuzz target built in BUILD for a bounded time each and fails on
# any crash, leak, sanitizer report or timeout. Seeds come from fuzz/corpus,
# the examples, the tests' fixtures and earlier findings; the growing corpus
# and any crashing input are kept under fuzz-out/<target>/.
# A finding becomes a regression test by copying the crashing input into
# tests/fixtures/fuzz/<target>/, where tests/fuzz_regresiones replays it.
#   usage: fuzz/ejecutar.sh [BUILD] [SECONDS]     (SECONDS also from FUZZ_SECONDS)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
segundos=${2:-${FUZZ_SECONDS:-60}}
salida=fuzz-out

# File extension whose examples and fixtures seed each target ("" for none).
extension() {
  case "$1" in
    pla | mem | vliw) echo "$1" ;;
    *) echo "" ;;
  esac
}

shopt -s nullglob
binarios=("$build"/fuzz/fuzz_*)
if [ ${#binarios[@]} -eq 0 ]; then
  echo "No fuzz targets in $build/fuzz (configure with -DTAVEX_FUZZ=ON and clang)." >&2
  exit 1
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

fallidos=()
resumen=()
for bin in "${binarios[@]}"; do
  [ -x "$bin" ] || continue
  nombre=${bin##*/fuzz_}
  dir=$salida/$nombre
  mkdir -p "$dir/corpus"
  rm -rf "$dir/semillas" && mkdir -p "$dir/semillas"
  for f in fuzz/corpus/"$nombre"/* tests/fixtures/fuzz/"$nombre"/*; do cp "$f" "$dir/semillas/"; done
  ext=$(extension "$nombre")
  if [ -n "$ext" ]; then
    while IFS= read -r -d '' f; do
      cp "$f" "$dir/semillas/$(echo "$f" | tr '/' '_')"
    done < <(find examples tests/fixtures -name "*.$ext" -type f -print0 2>/dev/null)
  fi
  opciones=(-max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
            -artifact_prefix="$dir/")
  [ -f "fuzz/$nombre.dict" ] && opciones+=(-dict="fuzz/$nombre.dict")
  # The machine target turns bytes into a program: short inputs only make tiny ones.
  [ "$nombre" = maquinas ] && opciones+=(-max_len=700 -len_control=0)

  echo "== $nombre: ${segundos}s"
  "$bin" "${opciones[@]}" "$dir/corpus" "$dir/semillas" >"$dir/registro.txt" 2>&1
  rc=$?
  ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/registro.txt" | tail -1)
  if [ $rc -ne 0 ]; then
    fallidos+=("$nombre")
    resumen+=("$(printf '%-10s FAILED (exit %d), log %s' "$nombre" "$rc" "$dir/registro.txt")")
    grep -E 'ERROR: |SUMMARY: |^fuzz |Test unit written' "$dir/registro.txt" | head -8
  else
    resumen+=("$(printf '%-10s ok  %12s executions' "$nombre" "${ejecuciones:-?}")")
  fi
done

echo
printf '%s\n' "${resumen[@]}"
if [ ${#fallidos[@]} -ne 0 ]; then
  echo "fuzz: ${#fallidos[@]} target(s) failed: ${fallidos[*]}" >&2
  exit 1
fi
