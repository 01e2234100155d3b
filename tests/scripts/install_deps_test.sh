#!/usr/bin/env bash
# The package step of every entry command (scripts/install-deps.sh) on a
# machine that lacks a package, as root, as a user whom sudo lets in without a
# password and as users who cannot become root. Nothing is installed: fake
# dpkg-query, apt-get and sudo stand first on PATH. Needs root to drop to the
# user "nobody" (CI runs as root); skipped otherwise.
#
#   install_deps_test.sh SOURCE_DIR
set -uo pipefail
src=${1:?usage: install_deps_test.sh SOURCE_DIR}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "skipped: dropping to another user needs root and setpriv"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
nobody=65534
cd "$work" || exit 1
mkdir -p "$work/repo/scripts" "$work/bin" "$work/log"
cp "$src/scripts/install-deps.sh" "$src/scripts/root-access.sh" "$work/repo/scripts/"
chmod 777 "$work/log"

# Every package counts as installed but those named in FAKE_MISSING.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
package=${!#}
[[ " ${FAKE_MISSING:-} " == *" $package "* ]] && exit 1
printf 'install ok installed'
FAKE
# apt-get notes who called it and how.
cat >"$work/bin/apt-get" <<FAKE
#!/usr/bin/env bash
echo "\$(id -u) \$DEBIAN_FRONTEND \$*" >>"$work/log/apt-get"
FAKE
# sudo -n runs the command when FAKE_SUDO=nopassword and fails as sudo does
# when a password is needed; a call without -n asks for a password unless one
# was given a moment ago (sudo -v): it is noted, and succeeds as a right
# password would.
cat >"$work/bin/sudo" <<FAKE
#!/usr/bin/env bash
if [ "\$1" != -n ]; then
    [ -e "$work/log/given" ] || echo "\$*" >>"$work/log/prompts"
    touch "$work/log/given"
    [ "\$1" = -v ] && exit 0
    exec "\$@"
fi
shift
if [ "\${FAKE_SUDO:-}" != nopassword ]; then
    echo "sudo: a password is required" >&2
    exit 1
fi
exec "\$@"
FAKE
chmod 755 "$work/bin"/*

# run_case NAME USER_ARGS... -- VAR=VALUE...: the package step of `make run`
# with the environment given, its output in $work/NAME.out and its status in
# $status. USER_ARGS are setpriv's (none: as root).
run_case() {
    local name=$1
    shift
    local as=()
    while [ "$1" != -- ]; do
        as+=("$1")
        shift
    done
    shift
    rm -f "$work/log"/*
    local command=(env -i PATH="$work/bin:/usr/bin:/bin" HOME=/ "$@" bash "$work/repo/scripts/install-deps.sh" run)
    if [ ${#as[@]} -gt 0 ]; then command=(setpriv "${as[@]}" "${command[@]}"); fi
    "${command[@]}" </dev/null >"$work/$name.out" 2>&1
    status=$?
}
as_nobody=(--reuid=$nobody --regid=$nobody --clear-groups)

# Nothing missing: nothing to do, nobody asked.
run_case complete "${as_nobody[@]}" -- FAKE_MISSING=
[ "$status" -eq 0 ] || fail "complete: exit status $status ($(cat "$work/complete.out"))"
[ -e "$work/log/apt-get" ] && fail "complete: apt-get ran"

# A user who cannot become root: the missing packages are named, root is
# asked to install them, and no password is asked for.
run_case stranger "${as_nobody[@]}" -- FAKE_MISSING="qt6-pdf-dev libxlsxwriter-dev"
[ "$status" -eq 1 ] || fail "stranger: exit status $status, not 1"
grep -q "not installed: qt6-pdf-dev libxlsxwriter-dev" "$work/stranger.out" ||
    fail "stranger: the missing packages are not named ($(cat "$work/stranger.out"))"
grep -q "^  apt-get update && apt-get install -y --no-install-recommends qt6-pdf-dev libxlsxwriter-dev$" \
    "$work/stranger.out" || fail "stranger: no command for root ($(cat "$work/stranger.out"))"
grep -q "needs root" "$work/stranger.out" || fail "stranger: root is not named ($(cat "$work/stranger.out"))"
[ -e "$work/log/prompts" ] && fail "stranger: a password was asked for ($(cat "$work/log/prompts"))"
[ -e "$work/log/apt-get" ] && fail "stranger: apt-get ran"

# A member of the sudo group without a terminal cannot type a password
# either.
if sudo_gid=$(getent group sudo | cut -d: -f3) && [ -n "$sudo_gid" ]; then
    run_case no_terminal --reuid=$nobody --regid=$nobody --groups="$sudo_gid" -- FAKE_MISSING=qt6-pdf-dev
    [ "$status" -eq 1 ] || fail "no terminal: exit status $status, not 1"
    [ -e "$work/log/prompts" ] && fail "no terminal: a password was asked for ($(cat "$work/log/prompts"))"
fi

# A member of the sudo group at a terminal can type the password: it is
# asked once, and the packages are installed.
if [ -n "${sudo_gid:-}" ] && command -v script >/dev/null; then
    rm -f "$work/log"/*
    setpriv --reuid=$nobody --regid=$nobody --groups="$sudo_gid" \
        env -i PATH="$work/bin:/usr/bin:/bin" HOME=/ FAKE_MISSING=qt6-pdf-dev \
        script -qec "bash $work/repo/scripts/install-deps.sh run" /dev/null </dev/null >"$work/terminal.out" 2>&1
    status=$?
    [ "$status" -eq 0 ] || fail "terminal: exit status $status ($(cat "$work/terminal.out"))"
    [ "$(cat "$work/log/prompts" 2>/dev/null)" = "-v" ] ||
        fail "terminal: not one password prompt before the installation ($(cat "$work/log/prompts" 2>/dev/null))"
    grep -q "install -y --no-install-recommends qt6-pdf-dev$" "$work/log/apt-get" 2>/dev/null ||
        fail "terminal: apt-get did not install the package ($(cat "$work/log/apt-get" 2>/dev/null))"
fi

# sudo without a password: the packages are installed through it, and no
# password is asked for.
run_case nopassword "${as_nobody[@]}" -- FAKE_MISSING=qt6-pdf-dev FAKE_SUDO=nopassword
[ "$status" -eq 0 ] || fail "nopassword: exit status $status ($(cat "$work/nopassword.out"))"
grep -q "^$nobody noninteractive install -y --no-install-recommends qt6-pdf-dev$" "$work/log/apt-get" 2>/dev/null ||
    fail "nopassword: apt-get did not install the package ($(cat "$work/log/apt-get" 2>/dev/null))"
[ -e "$work/log/prompts" ] && fail "nopassword: a password was asked for ($(cat "$work/log/prompts"))"

# Root installs directly.
run_case root -- FAKE_MISSING=qt6-pdf-dev
[ "$status" -eq 0 ] || fail "root: exit status $status ($(cat "$work/root.out"))"
grep -q "^0 noninteractive install -y --no-install-recommends qt6-pdf-dev$" "$work/log/apt-get" 2>/dev/null ||
    fail "root: apt-get did not install the package ($(cat "$work/log/apt-get" 2>/dev/null))"

[ "$failures" -eq 0 ] && echo "all cases passed"
[ "$failures" -eq 0 ]
