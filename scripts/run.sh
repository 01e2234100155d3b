#!/usr/bin/env bash
# Starts the application on the shipped data set and configuration, the way
# an installed copy would find them on Linux. Without a display it runs one
# console generation of the default configuration instead.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
runtime="$top/$build/runtime"

# A Linux installer puts the shipped configuration into the configuration
# directory when it is missing; nothing already there is overwritten.
confdir=/var/opt/ConfigData
if [ -d "$top/ConfigData" ]; then
    mkdir -p "$confdir" 2>/dev/null || true
    if [ -w "$confdir" ]; then
        for f in "$top"/ConfigData/*.json; do
            [ -e "$f" ] || continue
            [ -e "$confdir/$(basename "$f")" ] || cp -p "$f" "$confdir/"
        done
    fi
fi

# The program finds TestData/ and Documentation/ in its working directory.
cd "$runtime"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running one console generation of the default configuration instead."
    if [ -r "$confdir/Pelgano.json" ]; then
        exec ./pelgano-generate
    fi
    # The configuration directory could not be filled: use the shipped file.
    exec ./pelgano-generate "$top/ConfigData/Pelgano.json"
fi
exec ./Pelgano
