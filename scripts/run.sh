#!/usr/bin/env bash
# Builds Slipwright and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/scripts/build.sh" "$build"
exec "$build/bin/Slipwright"
