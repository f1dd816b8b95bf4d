#!/usr/bin/env bash
# Runs the three libFuzzer targets side by side for SECONDS each (default 60), from the seed
# corpus kept in tests/fuzz/corpus/; what they discover goes under BUILD/fuzz-corpus/, never
# into the repository. Exits non-zero when any target finds a crash, a leak or a broken property.
set -euo pipefail
build=${1:?usage: $0 BUILD [SECONDS]}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)

pids=()
targets=(preferences history appcast)
for target in "${targets[@]}"; do
    work="$build/fuzz-corpus/$target"
    mkdir -p "$work" "$build/fuzz-artifacts"
    "$build/tests/fuzz/tetherling_fuzz_$target" "$work" "$root/tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$target-" >"$build/fuzz-$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    if wait "${pids[$i]}"; then
        runs=$(grep -m1 -o 'Done [0-9]* runs in [0-9]* second' "$build/fuzz-${targets[$i]}.log" || true)
        echo "fuzz ${targets[$i]}: ${runs:-finished}"
    else
        echo "fuzz ${targets[$i]}: FAILED (log: $build/fuzz-${targets[$i]}.log)"
        tail -n 40 "$build/fuzz-${targets[$i]}.log"
        status=1
    fi
done
exit $status
