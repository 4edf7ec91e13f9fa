# Sourced by the tests that need tools outside the build: each missing one is named with
#   falta "what (where it comes from)"
# and then terminar_si_falta ends the test as skipped (77), or as failed under CI=true.
faltan=""
falta() { faltan="${faltan:+$faltan; }$1"; }
terminar_si_falta() {
  [ -z "$faltan" ] && return 0
  echo "Missing: $faltan" >&2
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
}
