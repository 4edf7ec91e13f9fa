#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, when installed.
set -uo pipefail
escritorio=$1
herramientas=0
estado=0
if command -v desktop-file-validate >/dev/null; then
  herramientas=$((herramientas + 1))
  desktop-file-validate "$escritorio/org.tavex.Tavex.desktop" || estado=1
fi
if command -v appstreamcli >/dev/null; then
  herramientas=$((herramientas + 1))
  appstreamcli validate --no-net "$escritorio/org.tavex.Tavex.metainfo.xml" || estado=1
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$escritorio/org.tavex.Tavex.xml" "$escritorio/org.tavex.Tavex.svg" || estado=1
fi
if [ "$herramientas" -eq 0 ]; then
  echo "desktop-file-validate and appstreamcli are not installed (scripts/deps.sh installs them)"
  exit 77
fi
exit "$estado"
