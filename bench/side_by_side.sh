#!/usr/bin/env bash
# Times of two or more builds of a benchmark program, taken side by side on a shared host.
# Usage:
#   bench/side_by_side.sh [-b bursts] <filter> <build dir> <build dir>... [-- benchmark options]
#   bench/side_by_side.sh -b 10 'BM_HudKindsFrame/(100|200)$' ../base/build build
# The program is bench_hud unless BENCH names another (bench_canvas, ...).
#
# On a host others share, one run's time swings by a third or more, and two builds run one
# after the other see different hosts. So the builds take turns in short bursts, each burst
# runs its benchmarks' repetitions interleaved (a family's sizes side by side in time), and
# every repetition of every burst is pooled per build: the minimum, the first quartile and
# the median of the CPU time, in microseconds. For a family with sizes (name/N), each size's
# figures are also given as a ratio to the family's previous size, so that growth with the
# size can be read per build: the quartile's ratio is the steadiest.
set -euo pipefail
BURSTS=8
if [ "${1:-}" = "-b" ]; then BURSTS=$2; shift 2; fi
[ $# -ge 3 ] || { sed -n '2,6p' "$0" >&2; exit 2; }
FILTER=$1; shift
DIRS=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do DIRS+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
[ ${#DIRS[@]} -ge 2 ] || { echo "side_by_side.sh: give two build folders or more" >&2; exit 2; }
PROGRAM=${BENCH:-bench_hud}
for d in "${DIRS[@]}"; do
  [ -x "$d/bin/$PROGRAM" ] || { echo "side_by_side.sh: no $d/bin/$PROGRAM" >&2; exit 2; }
done
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

for ((r = 0; r < BURSTS; r++)); do
  for i in "${!DIRS[@]}"; do
    # One row a repetition: the name and the CPU time in microseconds (the console's rows
    # give each benchmark's time in its own unit; the csv format would refuse benchmarks
    # whose counters differ).
    # (The build's own libraries, also for a copy of its bin/ kept elsewhere.)
    LD_LIBRARY_PATH="${DIRS[$i]}/bin" "${DIRS[$i]}/bin/$PROGRAM" --benchmark_filter="$FILTER" \
        --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true \
        --benchmark_min_time=0.03 \
        --benchmark_format=console --benchmark_color=false --benchmark_counters_tabular=false \
        "$@" 2>/dev/null |
      awk '/^BM/ && $1 !~ /_(mean|median|stddev|cv|min)$/ && NF >= 5 {
             s = $5 == "ns" ? 1e-3 : $5 == "ms" ? 1e3 : $5 == "s" ? 1e6 : 1
             printf "%s %.6f\n", $1, $4 * s }' >>"$OUT/$i"
  done
done

for i in "${!DIRS[@]}"; do
  echo "== ${DIRS[$i]} ($BURSTS bursts)"
  printf '%-40s %6s %10s %10s %10s %8s\n' benchmark runs min q25 median q25/prev
  # Family, size (-1 for none) and time, sorted so a family's sizes come in numeric order.
  awk '{ fam = $1; size = -1
         if (match(fam, /\/[0-9]+$/)) {
           size = substr(fam, RSTART + 1)
           fam = substr(fam, 1, RSTART - 1)
         }
         print fam, size, $2 }' "$OUT/$i" |
    sort -k1,1 -k2,2n -k3,3g |
    awk '
      function flush() {
        if (key == "") return
        q = v[int((c - 1) / 4) + 1]
        ratio = ""
        if (size >= 0 && fam == prevfam && prevq > 0) ratio = sprintf("%.3f", q / prevq)
        label = fam
        if (size >= 0) label = fam "/" size
        printf "%-40s %6d %10.1f %10.1f %10.1f %8s\n", label, c, v[1], q, v[int((c + 1) / 2)], ratio
        prevfam = fam; prevq = q
      }
      $1 " " $2 != key { flush(); key = $1 " " $2; fam = $1; size = $2 + 0; c = 0 }
      { v[++c] = $3 }
      END { flush() }'
done
