#!/usr/bin/env bash
# Puts the shipped configuration files into the configuration directory, as a
# Linux installer does; a file already there is never overwritten.
#
#   scripts/install-config.sh [DIRECTORY]     DIRECTORY defaults to /var/opt/ConfigData
#
# Creating the directory needs root on most machines: a user who is not root
# gets it through sudo where that can succeed (as install-deps.sh installs
# packages), made the user's own, since the program writes its language file and saved configurations
# there. When that is impossible it says so, with the commands that would fix
# it, and exits 1.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
confdir=${1:-/var/opt/ConfigData}
shipped="$top/ConfigData"

# sudo is used only where it can succeed (root-access.sh), and only asked
# once a step needs it.
. "$top/scripts/root-access.sh"
reachable=""
need_root() {
    if [ -z "$reachable" ]; then
        # Root itself has nobody to ask.
        reachable=0
        [ "$(id -u)" -ne 0 ] && root_access && reachable=1
    fi
    [ "$reachable" -eq 1 ]
}

# Runs a command as the user, and once more as root when that fails.
as_user_or_root() {
    "$@" 2>/dev/null && return 0
    need_root || return 1
    "${AS_ROOT[@]}" "$@"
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
        need_root || impossible "it does not exist, and neither you nor sudo may create it"
        "${AS_ROOT[@]}" install -d -o "$(id -u)" -g "$(id -g)" "$confdir" ||
            impossible "it does not exist, and sudo could not create it"
    fi
fi

for f in "$shipped"/*.json; do
    [ -e "$f" ] || continue
    target="$confdir/$(basename "$f")"
    [ -e "$target" ] || as_user_or_root cp -p "$f" "$target" ||
        impossible "$(basename "$f") could not be copied into it"
done

if [ ! -w "$confdir" ]; then
    echo "Note: $confdir is not writable for you, so Save and the language choice are not kept." >&2
    echo "  To fix it: sudo chown -R $(id -un):$(id -gn) $confdir" >&2
fi
