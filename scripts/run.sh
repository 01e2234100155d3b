#!/usr/bin/env bash
# Starts the application on the shipped data set and configuration, the way
# an installed copy would find them on Linux.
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

cd "$runtime"
if [ -x ./Pelgano ]; then
    exec ./Pelgano
elif [ -x ./pelgano-check ]; then
    exec ./pelgano-check
else
    echo "Nothing to run yet: the application was not built." >&2
    exit 1
fi
