#!/usr/bin/env bash
# Builds Slipwright and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/scripts/build.sh" "$build"
if [ -x "$build/bin/Slipwright" ]; then
  exec "$build/bin/Slipwright"
fi
echo "Built the libraries and tests; the program's window is not built yet."
