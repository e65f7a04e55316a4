#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Slipwright.
# Idempotent: only packages that are missing are installed.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config clang-format
  # Qt 5 and its plug-ins
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev libqt5svg5 libqt5sql5-sqlite
  qtscript5-dev qttools5-dev-tools libsqlite3-dev
  # translations: lupdate and lrelease for CMake, Qt's own texts translated
  qttools5-dev qttranslations5-l10n
  # barcodes
  libzint-dev
  # outside sources: Access databases, Excel workbooks (read and write)
  mdbtools-dev libquazip1-qt5-dev libfreexl-dev libxlsxwriter-dev
  # fonts standing in for the ones stored in templates
  fonts-noto-cjk fonts-liberation2
  # a real X display for the start-up tests, reading its windows' hints and
  # asking it for a compositor
  xvfb x11-utils libxcb1-dev
  # reading printed PDF back in tests
  poppler-utils
  # submitting print jobs to the spooler
  libcups2-dev
  # reading rendered barcodes back in tests
  libzbar-dev
  # outside writers of the workbooks the legacy-source tests read; benchmarks
  python3-openpyxl python3-xlwt python3-xlsxwriter libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
