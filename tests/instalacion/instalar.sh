#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a user would: the
# runner on an installed example, both programs' --version with no display, the
# desktop files where desktops look for them, and .pla files recognised as ours.
set -uo pipefail
build=$1
ui=$2  # ON when the desktop program is built
prefijo=$(mktemp -d)
trap 'rm -rf "$prefijo"' EXIT
fallos=0
fallo() {
  echo "FAIL: $*"
  fallos=$((fallos + 1))
}

if ! cmake --install "$build" --prefix "$prefijo" >"$prefijo.log" 2>&1; then
  cat "$prefijo.log"
  rm -f "$prefijo.log"
  echo "FAIL: cmake --install"
  exit 1
fi
rm -f "$prefijo.log"

datos=$prefijo/share/tavex
esperados=(bin/tavex-run share/tavex/examples/suma_vector.pla share/tavex/examples/suma_vector.mem
  share/tavex/examples/suma_vector.vliw)
if [ "$ui" = ON ]; then
  esperados+=(bin/tavex share/applications/org.tavex.Tavex.desktop
    share/icons/hicolor/scalable/apps/org.tavex.Tavex.svg share/mime/packages/org.tavex.Tavex.xml
    share/metainfo/org.tavex.Tavex.metainfo.xml)
fi
for f in "${esperados[@]}"; do
  [ -e "$prefijo/$f" ] || fallo "$f was not installed"
done
# Everything the build put in its data folder is installed (language modules, help, examples).
(cd "$build/share/tavex" && find . -type f) | while read -r f; do
  [ -e "$datos/$f" ] || echo "FAIL: data file $f of the build tree was not installed"
done | grep . && fallos=$((fallos + 1))

# The installed runner on an installed example: the results its comment promises.
salida=$("$prefijo/bin/tavex-run" super "$datos/examples/suma_vector.pla" --mem "$datos/examples/suma_vector.mem" --json)
estado=$?
[ "$estado" -eq 0 ] || fallo "tavex-run super exited with $estado"
# R1 = 8, R2 = 8, R3 = 36, R4 = 8, M[100] = 36.
for valor in '"finished":true' '"gpr":[0,8,8,36,8,' '"100":36'; do
  [[ "${salida// /}" == *"$valor"* ]] || fallo "tavex-run super: $valor not in $salida"
done
salida=$("$prefijo/bin/tavex-run" vliw "$datos/examples/suma_vector.pla" "$datos/examples/suma_vector.vliw" \
  --mem "$datos/examples/suma_vector.mem" --json)
estado=$?
[ "$estado" -eq 0 ] || fallo "tavex-run vliw exited with $estado"
[[ "${salida// /}" == *'"gpr":[0,8,8,36,8,'*'"100":36'* ]] || fallo "tavex-run vliw: wrong results in $salida"

version=$("$prefijo/bin/tavex-run" --version)
[[ "$version" =~ ^tavex-run\ [0-9]+\.[0-9]+ ]] || fallo "tavex-run --version printed '$version'"

if [ "$ui" = ON ]; then
  sin_pantalla=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  version=$("${sin_pantalla[@]}" "$prefijo/bin/tavex" --version 2>&1)
  [[ "$version" =~ ^Tavex\ [0-9]+\.[0-9]+ ]] || fallo "tavex --version printed '$version'"
  ayuda=$("${sin_pantalla[@]}" "$prefijo/bin/tavex" --help 2>&1)
  [[ "$ayuda" == *"FILE.pla"* ]] || fallo "tavex --help printed '$ayuda'"

  # The MIME database built from our file alone; when GIO can say, a .pla is ours, not a playlist.
  if command -v update-mime-database >/dev/null; then
    update-mime-database "$prefijo/share/mime" || fallo "update-mime-database rejected our MIME types"
    if command -v gio >/dev/null; then
      for caso in suma_vector.pla:text/x-tavex-pla suma_vector.vliw:text/x-tavex-vliw suma_vector.mem:text/x-tavex-mem; do
        tipo=$(XDG_DATA_HOME="$prefijo/share" XDG_DATA_DIRS="$prefijo/share:/usr/share" \
          gio info -a standard::content-type "$datos/examples/${caso%%:*}" 2>/dev/null |
          sed -n 's/^ *standard::content-type: //p')
        [ "$tipo" = "${caso#*:}" ] || fallo "${caso%%:*} is seen as '$tipo', not ${caso#*:}"
      done
    fi
  fi
fi

[ "$fallos" -eq 0 ] || exit 1
echo "ok"
