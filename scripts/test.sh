#!/usr/bin/env bash
# Builds Slipwright and runs every test headless; ends with CTest's summary.
# Usage: scripts/test.sh [build-dir] [extra ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
"$root/scripts/build.sh" "$build"
# The print tests that need a real spooler add queues of their own to the
# scheduler and remove them again; they skip, saying why, when none can start.
"$root/scripts/spooler.sh" start >/dev/null 2>&1 ||
  echo "test.sh: no print spooler could be started; its tests will skip" >&2
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
