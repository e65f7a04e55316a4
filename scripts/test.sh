#!/usr/bin/env bash
# Builds Slipwright and runs every test headless; ends with CTest's summary.
# Usage: scripts/test.sh [build-dir] [extra ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
"$root/scripts/build.sh" "$build"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
