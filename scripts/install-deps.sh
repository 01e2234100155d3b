#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Safe to run again: apt-get install -y skips what is already there.
set -euo pipefail

packages=(
    build-essential cmake make pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-pdf-dev libqt6pdfwidgets6
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libgl-dev libxkbcommon-dev
    libssl-dev libxlsxwriter-dev nlohmann-json3-dev zlib1g-dev
    libgtest-dev googletest
    python3 python3-cryptography python3-stdnum python3-openpyxl python3-dateutil
    sqlite3 iso-codes
    xvfb xauth fonts-dejavu-core fonts-liberation imagemagick x11-apps
    python3-phonenumbers clang clang-format libclang-rt-14-dev
    postgresql mariadb-server mariadb-client
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${packages[@]}"
