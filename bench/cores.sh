#!/bin/sh
# The run on every core beside the machine's capacity: for each build, one
# run on every core, then as many one-thread runs at once (each of an equal
# share of the records), in rounds, builds alternating within a round. Prints
# each run's records per second (the one-thread runs: their records over the
# own figures added up, and the records of all over the time until the last
# ended) with the cores that other programs kept busy meanwhile, then the
# medians and the ratio of the first two. A round in which others used more
# than a fraction of a core says little: repeat it.
#
#   bench/cores.sh [RECORDS] [ROUNDS] BUILD_DIR...
#
# COLUMNS and DATASET in the environment choose other columns and countries
# (default FLAZTOIBDV0 and DE).
#
# Result, run log and the record store's temporary file go to a directory on
# /dev/shm, so the disk's write-back does not move the figures.
set -eu

records=${1:-4000000}
rounds=${2:-3}
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
[ $# -gt 0 ] || set -- build-rel
here=$(cd "$(dirname "$0")" && pwd)
cores=$(nproc)
share=$((records / cores))
out=$(mktemp -d -p /dev/shm pelgano-cores-XXXXXX)
trap 'rm -rf "$out"' EXIT
trap 'exit 1' INT TERM
export TMPDIR="$out"
columns=${COLUMNS:-FLAZTOIBDV0}
dataset=${DATASET:-DE}

rate() { sed -n 's/.*"records_per_second":\([0-9.eE+-]*\).*/\1/p'; }
now() { date +%s.%N; }
# CPU seconds of the whole machine; this script's finished children are in
# the second line of `times`, which runs in this shell, not in a subshell.
busy() { awk '/^cpu / { print ($2 + $3 + $4 + $7 + $8) / 100 }' /proc/stat; }
seconds() { awk 'NR == 2 { split($1, u, "m"); split($2, s, "m"); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$1"; }
# Before a measurement: the clock and both counters; after it, in
# $out/others: the cores the other programs used on average.
mark() {
    times >"$out/times0"
    echo "$(now) $(busy)" >"$out/mark"
}
others() {
    times >"$out/times1"
    read -r t0 b0 <"$out/mark"
    awk -v t0="$t0" -v b0="$b0" -v t1="$(now)" -v b1="$(busy)" -v o0="$(seconds "$out/times0")" \
        -v o1="$(seconds "$out/times1")" \
        'BEGIN { v = ((b1 - b0) - (o1 - o0)) / (t1 - t0); printf "%.1f", (v < 0 ? 0 : v) }' >"$out/others"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

for build in "$@"; do
    [ -x "$build/runtime/pelgano-bench" ] || { echo "cores.sh: $build/runtime/pelgano-bench is missing" >&2; exit 1; }
done

echo "records $records, $cores cores, one-thread runs of $share; load: $(cut -d' ' -f1-3 /proc/loadavg)"
round=1
while [ "$round" -le "$rounds" ]; do
    n=0
    for build in "$@"; do
        n=$((n + 1))
        bench=$build/runtime/pelgano-bench
        mark
        "$bench" --config "$here/bench-config.json" --records "$records" --dataset "$dataset" --columns "$columns" \
            --format CSV --output-dir "$out/all" >"$out/all.json"
        others
        allOthers=$(cat "$out/others")
        all=$(rate <"$out/all.json")
        rm -rf "$out/all"
        mark
        start=$(now)
        i=1
        while [ "$i" -le "$cores" ]; do
            "$bench" --config "$here/bench-config.json" --records "$share" --dataset "$dataset" --columns "$columns" \
                --format CSV --threads 1 --output-dir "$out/one$i" >"$out/one$i.json" &
            i=$((i + 1))
        done
        wait
        others
        singleOthers=$(cat "$out/others")
        wall=$(awk -v r="$((share * cores))" -v a="$start" -v b="$(now)" 'BEGIN { printf "%.0f", r / (b - a) }')
        single=$(cat "$out"/one*.json | rate | awk '{ t += $1 } END { printf "%.0f", t }')
        rm -rf "$out"/one*
        echo "round $round build $n ($build): every core $(printf '%.0f' "$all") (others $allOthers cores)," \
            "$cores one-thread runs $single, over the wall time $wall (others $singleOthers cores)"
        echo "$all" >>"$out/all.$n"
        echo "$single" >>"$out/single.$n"
    done
    round=$((round + 1))
done

n=0
for build in "$@"; do
    n=$((n + 1))
    a=$(median <"$out/all.$n")
    s=$(median <"$out/single.$n")
    awk -v b="$build" -v a="$a" -v s="$s" -v c="$cores" 'BEGIN {
        printf "%s: medians every core %.0f, %d one-thread runs %.0f, ratio %.2f\n", b, a, c, s, (s > 0 ? a / s : 0)
    }'
done
