#!/usr/bin/env bash
# The setup step of `make run` (scripts/install-config.sh) as a user who is
# not root, and the package list of `make run`. Needs root to drop to the
# user "nobody" (CI runs as root); skipped otherwise.
#
#   install_config_test.sh SOURCE_DIR
set -uo pipefail
src=${1:?usage: install_config_test.sh SOURCE_DIR}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The package list of `make run` holds no database server, no compiler of the
# fuzz build and nothing of the test suite.
run_packages=$(bash "$src/scripts/install-deps.sh" --list run)
for p in postgresql mariadb-server clang clang-format libgtest-dev googletest xvfb; do
    grep -qx "$p" <<<"$run_packages" && fail "make run installs $p"
done
bash "$src/scripts/install-deps.sh" --list run test fuzz format | grep -qx postgresql ||
    fail "postgresql is in no package list"

if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "skipped: dropping to another user needs root and setpriv"
    [ "$failures" -eq 0 ] && exit 77 || exit 1
fi

work=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
nobody=65534
# The user's commands start here, not in the build directory, which may lie
# in a checkout that other users cannot enter.
cd "$work" || exit 1

# A copy of the script and the shipped files that "nobody" may read; the
# configuration directory's parents belong to root, as /var/opt does.
mkdir -p "$work/repo/scripts" "$work/repo/ConfigData" "$work/bin" "$work/sudo"
cp "$src/scripts/install-config.sh" "$src/scripts/root-access.sh" "$work/repo/scripts/"
cp "$src"/ConfigData/*.json "$work/repo/ConfigData/"
chown "$nobody" "$work/sudo"

# The fake sudo hands its command to this script, which runs as root and
# carries out only install and cp; it needs no password (sudo -n). With
# FAKE_SUDO=refuse it fails as sudo -n does for a user who may not use it.
# A call without -n would ask for a password: it is noted and fails.
cat >"$work/bin/sudo" <<FAKE
#!/usr/bin/env bash
if [ "\$1" != -n ]; then
    echo "PROMPT \$*" >>"$work/prompts.log"
    exit 1
fi
shift
if [ "\${FAKE_SUDO:-}" = refuse ]; then
    echo "sudo: a password is required" >&2
    exit 1
fi
[ "\$1" = true ] && exit 0
printf '%s\0' "\$@" >"$work/sudo/request.tmp" && mv "$work/sudo/request.tmp" "$work/sudo/request"
while [ ! -e "$work/sudo/rc" ]; do sleep 0.05; done
rc=\$(cat "$work/sudo/rc")
rm -f "$work/sudo/rc"
exit "\$rc"
FAKE
chmod 755 "$work/bin/sudo"
serve() {
    while :; do
        if [ -e "$work/sudo/request" ]; then
            mapfile -d '' -t cmd <"$work/sudo/request"
            rm -f "$work/sudo/request"
            echo "${cmd[*]}" >>"$work/sudo.log"
            case "${cmd[0]}" in
            install | cp) "${cmd[@]}" && rc=0 || rc=$? ;;
            *) rc=1 ;;
            esac
            echo "$rc" >"$work/sudo/rc.tmp" && mv "$work/sudo/rc.tmp" "$work/sudo/rc"
        fi
        sleep 0.05
    done
}
serve &
server=$!

# run_as_nobody CASE DIRECTORY [VAR=VALUE...]: the setup step as "nobody",
# its output in $work/CASE.out.
run_as_nobody() {
    local name=$1 dir=$2
    shift 2
    setpriv --reuid=$nobody --regid=$nobody --clear-groups \
        env -i PATH="$work/bin:/usr/bin:/bin" HOME=/ "$@" \
        bash "$work/repo/scripts/install-config.sh" "$dir" </dev/null >"$work/$name.out" 2>&1
}

# Created: the directory does not exist and needs root; sudo makes it the
# user's own and the user copies the shipped files.
mkdir -p "$work/created/var/opt"
target="$work/created/var/opt/ConfigData"
run_as_nobody created "$target" || fail "created: exit status $? ($(cat "$work/created.out"))"
[ "$(stat -c %u "$target" 2>/dev/null)" = "$nobody" ] || fail "created: $target is not the user's own"
for f in "$src"/ConfigData/*.json; do
    cmp -s "$f" "$target/$(basename "$f")" || fail "created: $(basename "$f") was not copied"
done
grep -q "^install -d -o $nobody -g $nobody $target\$" "$work/sudo.log" ||
    fail "created: sudo was not asked to create the directory ($(cat "$work/sudo.log" 2>/dev/null))"

# Impossible: sudo refuses; the script says so with the commands that fix it
# and leaves nothing behind.
mkdir -p "$work/impossible/var/opt"
target="$work/impossible/var/opt/ConfigData"
run_as_nobody impossible "$target" FAKE_SUDO=refuse
rc=$?
[ "$rc" -eq 1 ] || fail "impossible: exit status $rc, not 1"
grep -q "cannot set up its configuration directory $target" "$work/impossible.out" ||
    fail "impossible: no message ($(cat "$work/impossible.out"))"
grep -q "sudo install -d -o nobody -g $(id -gn $nobody) $target" "$work/impossible.out" ||
    fail "impossible: the message lacks the command that fixes it ($(cat "$work/impossible.out"))"
[ -e "$target" ] && fail "impossible: $target exists"

# Present: the user's directory exists with a changed file, which stays;
# the missing files are added without sudo.
target="$work/present/ConfigData"
mkdir -p "$target"
echo '{"changed": true}' >"$target/Pelgano.json"
chown -R "$nobody" "$work/present"
rm -f "$work/sudo.log"
run_as_nobody present "$target" || fail "present: exit status $? ($(cat "$work/present.out"))"
[ "$(cat "$target/Pelgano.json")" = '{"changed": true}' ] || fail "present: Pelgano.json was overwritten"
[ "$(ls "$target"/*.json | wc -l)" -eq "$(ls "$src"/ConfigData/*.json | wc -l)" ] ||
    fail "present: the missing files were not added"
[ -e "$work/sudo.log" ] && fail "present: sudo was used ($(cat "$work/sudo.log"))"

[ -e "$work/prompts.log" ] && fail "a password was asked for ($(cat "$work/prompts.log"))"

[ "$failures" -eq 0 ] && echo "all cases passed"
[ "$failures" -eq 0 ]
