#!/usr/bin/env bash
# Puts the shipped configuration files into the configuration directory, as a
# Linux installer does; a file already there is never overwritten.
#
#   scripts/install-config.sh [DIRECTORY]     DIRECTORY defaults to /var/opt/ConfigData
#
# Creating the directory needs root on most machines: a user who is not root
# gets it through sudo (as install-deps.sh installs packages), made the user's
# own, since the program writes its language file and saved configurations
# there. When that is impossible it says so, with the commands that would fix
# it, and exits 1.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
confdir=${1:-/var/opt/ConfigData}
shipped="$top/ConfigData"

SUDO=""
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then SUDO="sudo"; fi

# Runs a command as the user, and once more through sudo when that fails.
as_user_or_sudo() {
    "$@" 2>/dev/null && return 0
    [ -n "$SUDO" ] || return 1
    $SUDO "$@"
}

impossible() {
    local user group
    user=$(id -un)
    group=$(id -gn)
    {
        echo "Pelgano cannot set up its configuration directory $confdir: $1."
        echo "Creating it needs root. Run these commands once, then start Pelgano again:"
        echo "  sudo install -d -o $user -g $group $confdir"
        echo "  cp -n $shipped/*.json $confdir/"
    } >&2
    exit 1
}

if [ ! -d "$confdir" ]; then
    if ! mkdir -p "$confdir" 2>/dev/null; then
        [ -n "$SUDO" ] || impossible "it does not exist, and neither you nor sudo may create it"
        $SUDO install -d -o "$(id -u)" -g "$(id -g)" "$confdir" ||
            impossible "it does not exist, and sudo could not create it"
    fi
fi

for f in "$shipped"/*.json; do
    [ -e "$f" ] || continue
    target="$confdir/$(basename "$f")"
    [ -e "$target" ] || as_user_or_sudo cp -p "$f" "$target" ||
        impossible "$(basename "$f") could not be copied into it"
done

if [ ! -w "$confdir" ]; then
    echo "Note: $confdir is not writable for you, so Save and the language choice are not kept." >&2
    echo "  To fix it: sudo chown -R $(id -un):$(id -gn) $confdir" >&2
fi
