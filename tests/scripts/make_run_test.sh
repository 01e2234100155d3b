#!/usr/bin/env bash
# `make run` beside `make test`: running configures a new build tree without
# the tests but never takes them from a tree that has them, and its quiet
# build leaves out the lines of up-to-date targets whatever their colours.
#
#   make_run_test.sh SOURCE_DIR
set -uo pipefail
src=${1:?usage: make_run_test.sh SOURCE_DIR}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The configure line `make run` (and `make format`) would run, for a build
# tree that does not exist and for one that does.
configure_line() {
    env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -s -n -C "$src" "$1" BUILD="$2" | grep -E "^cmake -S \. -B "
}
for target in run format; do
    line=$(configure_line "$target" "$work/new")
    [[ "$line" == *"-DPELGANO_TESTS=OFF"* ]] || fail "$target: a new tree is configured with the tests ($line)"
    mkdir -p "$work/tested"
    echo "PELGANO_TESTS:BOOL=ON" >"$work/tested/CMakeCache.txt"
    line=$(configure_line "$target" "$work/tested")
    [ -n "$line" ] || fail "$target: no configure line"
    [[ "$line" == *"PELGANO_TESTS"* ]] && fail "$target: an existing tree's tests are set ($line)"
done

# The quiet filter: up-to-date lines go, plain or coloured as on a terminal;
# the rest passes unchanged.
esc=$'\e'
input="[  5%] ${esc}[34m${esc}[1mAutomatic MOC and UIC for target pelgano_config${esc}[0m
[  7%] Built target pelgano_platform
[ 10%] ${esc}[32mBuilding CXX object config/CMakeFiles/pelgano_config.dir/Log.cpp.o${esc}[0m
[ 12%] Automatic MOC and UIC for target pelgano_engine
[ 12%] ${esc}[32m${esc}[1mBuilt target pelgano_engine${esc}[0m
Consolidate compiler generated dependencies of target pelgano_engine
config/Log.cpp:1:1: error: something
[100%] Built target Pelgano"
expected="[ 10%] ${esc}[32mBuilding CXX object config/CMakeFiles/pelgano_config.dir/Log.cpp.o${esc}[0m
config/Log.cpp:1:1: error: something"
output=$(printf '%s\n' "$input" | bash "$src/scripts/quiet-build.sh")
status=$?
[ "$status" -eq 0 ] || fail "quiet filter: exit status $status"
[ "$output" = "$expected" ] || fail "quiet filter left: $(cat -v <<<"$output")"
printf '%s\n' "[100%] Built target Pelgano" | bash "$src/scripts/quiet-build.sh"
[ $? -eq 0 ] || fail "quiet filter: nothing left counts as a failure"

[ "$failures" -eq 0 ] && echo "all cases passed"
[ "$failures" -eq 0 ]
