#!/usr/bin/env bash
# Passes a build's output on without the lines of targets that are already up
# to date, so that a start with nothing to build prints a few lines; compiler
# lines and errors pass unchanged. On a terminal the build colours these
# lines, so the colour codes before them are allowed for.
#
#   cmake --build build | bash scripts/quiet-build.sh
esc=$'\e'
grep --line-buffered -v -E \
    "^\[ *[0-9]+%\] ($esc\[[0-9;]*m)*(Built target|Automatic MOC and UIC for target) |^($esc\[[0-9;]*m)*Consolidate compiler generated"
# grep's 1 means only that every line was left out.
status=$?
[ "$status" -le 1 ]
