#!/usr/bin/env bash
# Starts the application on the shipped data set and configuration, the way
# an installed copy would find them on Linux. Without a display it runs one
# console generation of the default configuration instead.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
runtime="$top/$build/runtime"

# A Linux installer puts the shipped configuration into the configuration
# directory when it is missing; without it Load cannot succeed, so a window
# is only started when that worked.
confdir=/var/opt/ConfigData
configured=1
bash "$top/scripts/install-config.sh" "$confdir" || configured=0

# The program finds TestData/ and Documentation/ in its working directory.
cd "$runtime"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running one console generation of the default configuration instead."
    if [ "$configured" -eq 1 ] && [ -r "$confdir/Pelgano.json" ]; then
        exec ./pelgano-generate
    fi
    # The configuration directory could not be filled: use the shipped file.
    exec ./pelgano-generate "$top/ConfigData/Pelgano.json"
fi
[ "$configured" -eq 1 ] || exit 1
exec ./Pelgano
