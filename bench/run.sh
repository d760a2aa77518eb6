#!/usr/bin/env bash
# Measures the omniORB client and our client against one check-mode peer in one run, on
# the same data, and prints both reports and a side-by-side table: the time of each
# benchmark as the ratio ours / omniORB (below 1: ours is faster), then what each client
# costs per call: heap allocations, system calls (with strace), instructions (with
# valgrind's callgrind) and the peak memory of a 100,000-record page.
#
#   bench/run.sh [BUILD_DIR] [benchmark flags...]     (BUILD_DIR defaults to build)
#
# e.g. bench/run.sh build --benchmark_repetitions=5 --benchmark_min_time=2
# TOVUFM_BENCH_CPUS=2,3 pins the clients and the peer to those cores (taskset).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  build=$1
  shift
fi
peer=$build/peer/tovufm_peer
clients=(omniorb tovufm)
for f in "$peer" "$build/bench/omniorb/bench_omniorb" "$build/bench/tovufm/bench_tovufm"; do
  if [ ! -x "$f" ]; then
    echo "run.sh: $f is missing; build first: cmake --build $build -j8" >&2
    exit 1
  fi
done

pin=()
if [ -n "${TOVUFM_BENCH_CPUS:-}" ] && command -v taskset >/dev/null; then
  pin=(taskset -c "$TOVUFM_BENCH_CPUS")
fi

source bench/common/peer.sh
source bench/common/per_call.sh
dir=$(mktemp -d "${TMPDIR:-/tmp}/tovufm-bench-XXXXXX")
trap 'stop_peer; rm -rf "$dir"' EXIT
start_peer run.sh "$dir" "$dir/peer.log" "${pin[@]}" "$peer" --ior-dir "$dir" --quiet

program() { echo "$build/bench/$1/bench_$1"; }

for client in "${clients[@]}"; do
  echo "== $client"
  "${pin[@]}" "$(program "$client")" --peer-ior-dir="$dir" \
    --benchmark_out="$dir/$client.json" --benchmark_out_format=json "$@"
  echo
done

# "name value" for each benchmark's real time per iteration (in ns) and its counters,
# from Google Benchmark's JSON report; with repetitions, the median.
figures() {
  awk '
    function keep(kind, value,   base) {
      base = name
      if (sub(/_median$/, "", base)) { fig[base, kind] = value; median[base, kind] = 1 }
      else if (name !~ /_(mean|stddev|cv)$/ && !median[base, kind]) fig[base, kind] = value
      names[base] = 1
    }
    /"name":/ { name = $2; gsub(/[",]/, "", name) }
    /"real_time":/ { rt = $2; gsub(/,/, "", rt) }
    /"time_unit":/ { u = $2; gsub(/[",]/, "", u)
                     keep("time", rt * (u == "us" ? 1e3 : u == "ms" ? 1e6 : u == "s" ? 1e9 : 1)) }
    /"allocs_per_(call|record)":/ { v = $2; gsub(/,/, "", v); keep("allocs", v) }
    END {
      for (key in fig) { split(key, p, SUBSEP); printf "%s %s %s\n", p[1], p[2], fig[key] }
    }
  ' "$1"
}

# One figure of a client: figure FILE NAME KIND
figure() { awk -v n="$2" -v k="$3" '$1 == n && $2 == k { print $3; exit }' "$1"; }

for client in "${clients[@]}"; do
  figures "$dir/$client.json" >"$dir/$client.figures"
done

echo "== side by side: time per iteration, ratio ours / omniORB (below 1: ours is faster)"
printf '%-46s %14s %14s %8s\n' benchmark "omniORB" "tovufm" ratio
for name in $(awk '$2 == "time" { print $1 }' "$dir/omniorb.figures" | sort); do
  o=$(figure "$dir/omniorb.figures" "$name" time)
  t=$(figure "$dir/tovufm.figures" "$name" time)
  [ -n "$t" ] || continue
  awk -v n="$name" -v o="$o" -v t="$t" 'BEGIN {
    unit = o >= 1e6 ? "ms" : o >= 1e3 ? "us" : "ns"; d = unit == "ms" ? 1e6 : unit == "us" ? 1e3 : 1
    printf "%-46s %11.1f %s %11.1f %s %8.2f\n", n, o / d, unit, t / d, unit, (o > 0 ? t / o : 0) }'
done
echo
echo "== heap allocations (operator new) in the measured loops"
printf '%-46s %14s %14s\n' benchmark omniORB tovufm
for name in $(awk '$2 == "allocs" { print $1 }' "$dir/omniorb.figures" | sort); do
  printf '%-46s %14.1f %14.1f\n' "$name" "$(figure "$dir/omniorb.figures" "$name" allocs)" \
    "$(figure "$dir/tovufm.figures" "$name" allocs)"
done

# A fixed number of empty calls (TOVUFM_BENCH_CALLS) under a counting tool, for 1,000 and
# 3,000 calls: the difference over 2,000 is the cost of one call, start-up excluded.
calls_run() {   # calls_run CLIENT CALLS TOOL...
  local client=$1 calls=$2
  shift 2
  TOVUFM_BENCH_CALLS=$calls "$@" "$(program "$client")" --peer-ior-dir="$dir" >/dev/null 2>&1
}

echo
echo "== per empty call (the difference of 3,000 and 1,000 calls, over 2,000)"
printf '%-46s %14s %14s\n' figure omniORB tovufm
if command -v strace >/dev/null; then
  line="system calls (strace)"
  for client in "${clients[@]}"; do
    for n in 1000 3000; do
      calls_run "$client" "$n" strace -f -c -o "$dir/strace.$client.$n"
    done
    a=$(awk '$NF == "total" { print $(NF-2) }' "$dir/strace.$client.1000")
    b=$(awk '$NF == "total" { print $(NF-2) }' "$dir/strace.$client.3000")
    line="$line|$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.1f", (b - a) / 2000 }')"
  done
  IFS='|' read -r l o t <<<"$line"
  printf '%-46s %14s %14s\n' "$l" "$o" "$t"
else
  echo "(strace not installed: no system call counts)"
fi
if command -v valgrind >/dev/null; then
  per_call_instructions "client instructions (callgrind)" calls_run "$dir" "${clients[@]}"
else
  echo "(valgrind not installed: no instruction counts)"
fi

echo
echo "== peak client memory, a run of getQueryAlarmData with 100,000 records"
printf '%-46s %14s %14s %8s\n' figure omniORB tovufm ratio
rss=()
for client in "${clients[@]}"; do
  TOVUFM_BENCH_FIGURES="$dir/rss.$client" "${pin[@]}" "$(program "$client")" \
    --peer-ior-dir="$dir" --benchmark_filter='BM_GetQueryAlarmData/100000/' >/dev/null 2>&1
  rss+=("$(awk '$1 == "max_rss_kb" { print $2 }' "$dir/rss.$client")")
done
awk -v o="${rss[0]}" -v t="${rss[1]}" 'BEGIN {
  printf "%-46s %11.1f MB %11.1f MB %8.2f\n", "maximum resident set", o / 1024, t / 1024, (o > 0 ? t / o : 0) }'

# IIOP over TLS, against a peer of its own (bench/tls/run.sh), when it is built.
if [ -x "$build/bench/tls/bench_tls_tovufm" ] && [ -x "$build/bench/tls/bench_tls_omniorb" ]; then
  echo
  bench/tls/run.sh "$build" "$@"
fi

# pushAlarm received per second by a consumer on either ORB, fed by the simulator.
if [ -x "$build/bench/push/bench_push_tovufm" ] && [ -x "$build/bench/push/bench_push_omniorb" ]; then
  echo
  bench/push/run.sh "$build"
fi
