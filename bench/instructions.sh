#!/usr/bin/env bash
# Instructions per iteration of a benchmark program's loops, counted by callgrind (the loops
# mark themselves with BenchInstructions.h). Usage:
#   bench/instructions.sh build/bin/bench_hud --benchmark_filter='HudFrame/100'
# prints "<name> <instructions per iteration> (<iterations> iterations)" for each loop: the
# last run of each name, which is the run the benchmark reports. Slow: every instruction of
# the program's set-up is simulated too, so filter to the benchmarks wanted.
# Each loop runs at least a second of simulated time (--benchmark_min_time=1 unless given).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <bench program> [benchmark options]" >&2; exit 2; }
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$OUT/cg" "$1" --benchmark_min_time=1 "${@:2}" \
    >"$OUT/stdout" 2>"$OUT/stderr" || { cat "$OUT/stderr" >&2; exit 1; }
# The dumps in the order they were written; the last of each name wins.
for f in $(cd "$OUT" && ls -v cg.* 2>/dev/null); do
    f="$OUT/$f"
    awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); name = $0 }
         /^(totals|summary): / { total = $2 }
         END { if (name != "") print name "\t" total }' "$f"
done | awk -F'\t' '{ n = $1; sub(/ iterations=[0-9]+$/, "", n); it = $1; sub(/^.* iterations=/, "", it)
                     if (!(n in seen)) order[++k] = n
                     seen[n] = 1; per[n] = (it > 0 ? $2 / it : 0); its[n] = it }
                   END { for (i = 1; i <= k; i++) printf "%-60s %14.0f  (%d iterations)\n", order[i], per[order[i]], its[order[i]] }'
