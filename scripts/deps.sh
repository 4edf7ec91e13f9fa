#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Quiet when
# everything is present. Runs as root or through sudo.
set -euo pipefail

paquetes=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
  qt6-translations-l10n  # Qt's own buttons and dialogs in the interface language
  libqt6sql6-sqlite  # the help viewer reads its collections through Qt's SQLite driver
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  clang-14 libclang-rt-14-dev clang-format-14
  dpkg-dev desktop-file-utils appstream shared-mime-info libglib2.0-bin libxml2-utils
  emscripten nodejs  # tavex-run as WebAssembly under Node (make wasm) and its test
  chromium chromium-driver  # the browser page's tests (selenium-webdriver drives Debian's own driver)
)
# The page's build tools come from the npm registry through npm: Debian's, unless a Node from
# elsewhere brought its own.
command -v npm >/dev/null 2>&1 || paquetes+=(npm)

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "Missing packages (${faltan[*]}) and no root or sudo to install them." >&2
  exit 1
fi

echo "Installing: ${faltan[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}" >/dev/null
