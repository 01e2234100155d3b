#!/bin/sh
# Runs pelgano-bench and the @faker-js/faker peer side by side on the same
# eleven German columns written to CSV, and prints the rates and the ratio to
# the peer twice: Pelgano on every core, and thread for thread (Pelgano on one
# thread; the peer runs on one), with the speed-up of all cores against one.
#
#   bench/compare.sh [RECORDS] [BUILD_DIR]
#
# The peer is installed here, under bench/peers/, with npm on first use.
set -eu

records=${1:-100000}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build}
bench=$build/runtime/pelgano-bench
peers=$here/peers
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if [ ! -x "$bench" ]; then
    echo "compare.sh: $bench is missing; build the pelgano-bench target first" >&2
    exit 1
fi
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "compare.sh: node and npm are needed for the peer" >&2
    exit 1
fi
if [ ! -d "$peers/node_modules/@faker-js/faker" ]; then
    (cd "$peers" && npm install --no-audit --no-fund --loglevel=error) >&2
fi

ours=$("$bench" --config "$here/bench-config.json" --records "$records" --dataset DE \
    --columns FLAZTOIBDV0 --format CSV --output-dir "$out/pelgano")
single=$("$bench" --config "$here/bench-config.json" --records "$records" --dataset DE \
    --columns FLAZTOIBDV0 --format CSV --output-dir "$out/pelgano" --threads 1)
peer=$(cd "$peers" && node faker-peer.mjs "$records" "$out/faker-peer.csv")

echo "pelgano: $ours"
echo "pelgano, one thread: $single"
echo "faker:   $peer"
rate() { printf '%s' "$1" | sed -n 's/.*"records_per_second":\([0-9.eE+-]*\).*/\1/p'; }
ourRate=$(rate "$ours")
peerRate=$(rate "$peer")
singleRate=$(rate "$single")
awk -v a="$ourRate" -v b="$peerRate" -v s="$singleRate" 'BEGIN {
    printf "records per second: pelgano on every core %.0f, pelgano on one thread %.0f, faker (one thread) %.0f\n", a, s, b
    printf "ratio pelgano/faker: every core %.2f, thread for thread %.2f\n", (b > 0 ? a / b : 0), (b > 0 ? s / b : 0)
    printf "speed-up of all cores against --threads 1: %.2f\n", (s > 0 ? a / s : 0)
}'
