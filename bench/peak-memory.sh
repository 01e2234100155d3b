#!/bin/sh
# Peak resident memory of the runs whose memory the settings could drive,
# each build in turn, on every core:
#
#   long     long texts of 1,000,000 characters alone, 1,000 records (CSV)
#   allmax   all 35 columns, every length setting at 1,000,000 and every
#            Neg* key true, 40 records (CSV)
#   eleven1  1,000,000 records of eleven columns (FLAZTOIBDV0, DE)
#   eleven10 10,000,000 records of eleven columns
#
#   bench/peak-memory.sh [-c CEILING_MIB] [-o CASES] BUILD_DIR...
#
# Prints one line per run: case, build, peak resident MiB (from
# /usr/bin/time), seconds, result bytes. A run whose resident memory passes
# the ceiling (default 2048 MiB) is killed and shows as "above CEILING" with
# its seconds so far: an old build may take the machine's memory otherwise.
# Results, logs and the record store's temporary file go to a directory
# under TMPDIR (some 9 GB for eleven10: its run log), removed at the end.
set -eu

ceiling=2048
cases="long allmax eleven1 eleven10"
while getopts c:o: opt; do
    case $opt in
    c) ceiling=$OPTARG ;;
    o) cases=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- build-rel
here=$(cd "$(dirname "$0")" && pwd)
for build in "$@"; do
    [ -x "$build/runtime/pelgano-bench" ] || { echo "peak-memory.sh: $build/runtime/pelgano-bench is missing" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/pelgano-peak-XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
export TMPDIR="$work"

# The configurations: the bench's own, with the keys of each case.
/usr/bin/python3 - "$here/bench-config.json" "$work" <<'EOF'
import json, sys
base = json.load(open(sys.argv[1]))
stems = ["Company", "Forename", "Lastname", "Address", "Town", "Mail", "Linkedin", "Facebook", "Instagram",
         "Pinterest", "X", "Telegram", "LongText", "Zip", "Birthday", "CreditCard", "ExpirationDate", "CVV",
         "IBAN", "Bitcoin", "UUID"]
long = dict(base, MinLongText=1000000, MaxLongText=1000000)
json.dump(long, open(sys.argv[2] + "/long.json", "w"))
allmax = dict(base, PasswordMin=1000000, PasswordMax=1000000)
for stem in stems:
    if stem != "Birthday":  # ages, not lengths
        allmax["Min" + stem] = 1000000
        allmax["Max" + stem] = 1000000
    allmax["Neg" + stem] = True
json.dump(allmax, open(sys.argv[2] + "/allmax.json", "w"))
EOF

args() {
    case $1 in
    long) echo "--config $work/long.json --records 1000 --columns J" ;;
    allmax) echo "--config $work/allmax.json --records 40 --columns NSFLMAZTECOBRUIXV89WHY123456D7QGJK0" ;;
    eleven1) echo "--config $here/bench-config.json --records 1000000" ;;
    eleven10) echo "--config $here/bench-config.json --records 10000000" ;;
    *) echo "peak-memory.sh: unknown case $1" >&2; exit 2 ;;
    esac
}

echo "ceiling $ceiling MiB, $(nproc) cores; load: $(cut -d' ' -f1-3 /proc/loadavg)"
for c in $cases; do
    a=$(args "$c")
    for build in "$@"; do
        out="$work/out"
        rm -rf "$out"
        start=$(date +%s.%N)
        # shellcheck disable=SC2086
        /usr/bin/time -f %M -o "$work/time" "$build/runtime/pelgano-bench" $a --seed 7 --output-dir "$out" \
            >"$work/line" 2>"$work/err" &
        timer=$!
        killed=
        while kill -0 "$timer" 2>/dev/null; do
            run=$(pgrep -P "$timer" || true)
            if [ -n "$run" ]; then
                kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$run/status" 2>/dev/null || echo 0)
                if [ "${kib:-0}" -gt $((ceiling * 1024)) ]; then
                    kill "$run"
                    killed=yes
                fi
            fi
            sleep 0.2
        done
        wait "$timer" || true
        seconds=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
        if [ -n "$killed" ]; then
            echo "$c $build above $ceiling MiB after $seconds s"
            continue
        fi
        peak=$(awk 'END { printf "%.0f", $1 / 1024 }' "$work/time")
        bytes=$(sed -n 's/.*"result_bytes":\([0-9]*\).*/\1/p' "$work/line")
        [ -n "$bytes" ] || { echo "$c $build failed: $(cat "$work/err")"; continue; }
        echo "$c $build $peak MiB $seconds s $bytes bytes"
    done
done
rm -rf "$work/out"
