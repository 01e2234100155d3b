#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds, all at once and at the lowest
# priority. Seeds come from fuzz/corpus/ and the shipped configuration files;
# what the fuzzer adds goes to BUILD/fuzz-work/, never into the repository.
# Prints executions per second and corpus size per target; fails when any
# target found a crash, leak, hang or sanitizer report (the input is kept in
# BUILD/fuzz-work/<target>/artifacts/).
#
#   fuzz/run.sh SECONDS [BUILD]      BUILD defaults to build-fuzz
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [BUILD]}
build=${2:-build-fuzz}
work="$build/fuzz-work"

# target, then its seed directories
declare -A seeds=(
    [fuzz_config_json]="fuzz/corpus/config_json ConfigData"
    [fuzz_check_config]="fuzz/corpus/config_json ConfigData"
    [fuzz_template_list]="fuzz/corpus/template_list fuzz/corpus/config_json ConfigData"
    [fuzz_fernet_data]="fuzz/corpus/fernet_data"
    [fuzz_list_format]="fuzz/corpus/list_format"
    [fuzz_language_file]="fuzz/corpus/language_file"
)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

pids=()
names=()
for target in "${!seeds[@]}"; do
    binary="$build/fuzz/$target"
    if [ ! -x "$binary" ]; then
        echo "missing $binary: build with make fuzz" >&2
        exit 2
    fi
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    # shellcheck disable=SC2086
    nice -n 19 "$binary" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" \
        "$work/$target/corpus" ${seeds[$target]} >"$work/$target/log" 2>&1 &
    pids+=($!)
    names+=("$target")
done

failed=0
for i in "${!pids[@]}"; do
    target=${names[$i]}
    if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
    log="$work/$target/log"
    execs=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    corpus=$(find "$work/$target/corpus" -type f | wc -l)
    printf '%-20s %-6s %8s execs/s %12s runs %6s corpus files\n' \
        "$target" "$status" "${execs:-?}" "${runs:-?}" "$corpus"
    if [ "$status" = FAILED ]; then
        grep -m5 -E 'ERROR|property failed|runtime error|SUMMARY' "$log" | sed 's/^/    /'
    fi
done
exit $failed
