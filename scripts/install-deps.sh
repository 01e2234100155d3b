#!/usr/bin/env bash
# Installs the Debian packages of the uses named on the command line:
#   run     building and running the program (what `make run` needs)
#   test    what the test suite adds: GoogleTest, the oracles' Python
#           packages, node and npm (the holiday oracle's npm package is
#           installed by the suite itself), the database servers, a
#           virtual display, strace, poppler's PDF tools
#   fuzz    what the fuzz targets add: clang and its fuzzing runtime
#   format  what `make format` adds: clang-format
# With no argument it installs every set. Safe to run again: only what is
# missing is installed.
#
#   scripts/install-deps.sh [--list] [run] [test] [fuzz] [format]
# --list prints the packages instead of installing them.
set -euo pipefail

run_packages=(
    build-essential cmake make pkg-config git python3
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-pdf-dev libqt6pdfwidgets6
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libgl-dev libxkbcommon-dev
    libssl-dev libxlsxwriter-dev nlohmann-json3-dev zlib1g-dev
    fonts-dejavu-core fonts-liberation
)
test_packages=(
    libgtest-dev googletest
    python3-cryptography python3-stdnum python3-openpyxl python3-dateutil python3-phonenumbers
    python3-email-validator
    sqlite3 iso-codes nodejs strace poppler-utils
    xvfb xauth imagemagick x11-apps
    postgresql mariadb-server mariadb-client
    clang-format
)
fuzz_packages=(clang libclang-rt-14-dev)
format_packages=(clang-format)

list_only=0
uses=()
for arg in "$@"; do
    case "$arg" in
    --list) list_only=1 ;;
    run | test | fuzz | format) uses+=("$arg") ;;
    *)
        echo "install-deps.sh: unknown use \"$arg\" (run, test, fuzz or format)" >&2
        exit 2
        ;;
    esac
done
[ ${#uses[@]} -gt 0 ] || uses=(run test fuzz format)

packages=()
for use in "${uses[@]}"; do
    declare -n set="${use}_packages"
    packages+=("${set[@]}")
    unset -n set
done

if [ "$list_only" -eq 1 ]; then
    printf '%s\n' "${packages[@]}" | sort -u
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# npm comes with some builds of nodejs and as a package of its own with
# Debian's.
if [[ " ${uses[*]} " == *" test "* ]] && ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

# Only root may install: a user who cannot become root is told what is
# missing and what root must run, and asked for no password.
. "$(dirname "$0")/root-access.sh"
if ! root_access; then
    {
        echo "Pelgano needs Debian packages that are not installed: ${missing[*]}."
        echo "Installing them needs root, and you are not root and cannot use sudo here."
        echo "Have root run this once, then run the command again:"
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
fi
# sudo does not pass the environment on.
"${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
