#!/usr/bin/env bash
# The page in Chromium (pagina_chromium.mjs, or the browser test named by PRUEBA), once make web
# has built it.
#   pagina_chromium.sh TAVEX_RUN WEB_DIR EJEMPLOS CAPTURAS [PRUEBA]
# Exit 77 (skipped) when the browser, its driver, node or the built page is missing, unless CI
# is set: there it is a failure.
set -uo pipefail
web=$2
source "$(dirname "$0")/requisitos.sh"
command -v node >/dev/null 2>&1 || falta "node (Debian package nodejs)"
[ -x /usr/bin/chromium ] || falta "/usr/bin/chromium (Debian package chromium)"
[ -x /usr/bin/chromedriver ] || falta "/usr/bin/chromedriver (Debian package chromium-driver)"
[ -d "$web/node_modules/selenium-webdriver" ] || falta "selenium-webdriver (make web-deps)"
[ -f "$web/dist/tavex.html" ] || falta "$web/dist/tavex.html (make web)"
terminar_si_falta
# Selenium's own manager would look for a browser and a driver to download: it stays offline,
# and is not even asked, since the driver's path is given.
export SE_OFFLINE=true
exec node "$(dirname "$0")/${5:-pagina_chromium.mjs}" "$(realpath "$web")" "$(realpath "$1")" "$(realpath "$3")" "$4"
