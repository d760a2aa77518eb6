#!/usr/bin/env bash
# Times one benchmark of both clients in turns against one check-mode peer and prints the
# median, the fastest and the slowest turn of each, and the ratio of the medians
# ours / omniORB (below 1: ours is faster). On a host shared with other work a single run
# can move by 15% or more; turns that alternate between the clients see the same spells of
# load, so their medians compare fairly.
#
#   bench/interleave.sh [BUILD_DIR] FILTER [TURNS]      (BUILD_DIR defaults to build,
#                                                        TURNS to 9)
#
# e.g. bench/interleave.sh build 'BM_GetQueryAlarmData/1000/' 9
# TOVUFM_BENCH_CPUS=2,3 pins the clients and the peer to those cores (taskset).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
if [ $# -ge 2 ] && [ -d "$1" ]; then
  build=$1
  shift
fi
if [ $# -lt 1 ]; then
  echo "usage: $0 [BUILD_DIR] FILTER [TURNS]" >&2
  exit 2
fi
filter=$1
turns=${2:-9}

peer=$build/peer/tovufm_peer
clients=(omniorb tovufm)
for f in "$peer" "$build/bench/omniorb/bench_omniorb" "$build/bench/tovufm/bench_tovufm"; do
  if [ ! -x "$f" ]; then
    echo "interleave.sh: $f is missing; build first: cmake --build $build -j8" >&2
    exit 1
  fi
done

pin=()
if [ -n "${TOVUFM_BENCH_CPUS:-}" ] && command -v taskset >/dev/null; then
  pin=(taskset -c "$TOVUFM_BENCH_CPUS")
fi

source bench/common/peer.sh
dir=$(mktemp -d "${TMPDIR:-/tmp}/tovufm-interleave-XXXXXX")
trap 'stop_peer; rm -rf "$dir"' EXIT
start_peer interleave.sh "$dir" "$dir/peer.log" "${pin[@]}" "$peer" --ior-dir "$dir" --quiet

# One turn of a client: the real time per iteration of the first benchmark the filter
# selects, in ns.
turn() {
  "${pin[@]}" "$build/bench/$1/bench_$1" --peer-ior-dir="$dir" --benchmark_filter="$filter" \
    --benchmark_min_time=0.3 --benchmark_format=json 2>/dev/null |
    awk '/"real_time":/ { rt = $2; gsub(/,/, "", rt) }
         /"time_unit":/ { u = $2; gsub(/[",]/, "", u)
                          print rt * (u == "us" ? 1e3 : u == "ms" ? 1e6 : u == "s" ? 1e9 : 1); exit }'
}

for ((i = 0; i < turns; i++)); do
  for client in "${clients[@]}"; do
    t=$(turn "$client")
    [ -n "$t" ] || { echo "interleave.sh: no benchmark matches '$filter'" >&2; exit 1; }
    echo "$client $t" >>"$dir/turns"
  done
done

echo "== $filter: $turns turns each, real time per iteration"
sort -k1,1 -k2,2g "$dir/turns" | awk '
  { t[$1, ++n[$1]] = $2 }
  END {
    for (c in n) med[c] = t[c, int((n[c] + 1) / 2)]
    printf "%-10s %14s %14s %14s\n", "client", "median", "fastest", "slowest"
    split("omniorb tovufm", order, " ")
    for (k = 1; k <= 2; k++) {
      c = order[k]
      printf "%-10s %11.1f us %11.1f us %11.1f us\n", c, med[c] / 1e3, t[c, 1] / 1e3, t[c, n[c]] / 1e3
    }
    printf "ratio of the medians, tovufm / omniORB: %.2f\n", med["tovufm"] / med["omniorb"]
  }'
