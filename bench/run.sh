#!/usr/bin/env bash
# Measures the omniORB client and our client against one check-mode peer in one run, one
# after the other on the same data, and prints both reports and a side-by-side summary.
#
#   bench/run.sh [BUILD_DIR] [benchmark flags...]     (BUILD_DIR defaults to build)
#
# e.g. bench/run.sh build --benchmark_repetitions=5 --benchmark_min_time=2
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

dir=$(mktemp -d "${TMPDIR:-/tmp}/tovufm-bench-XXXXXX")
"$peer" --ior-dir "$dir" --quiet 2>"$dir/peer.log" &
peer_pid=$!
cleanup() {
  kill "$peer_pid" 2>/dev/null || true
  wait "$peer_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

for _ in $(seq 100); do
  [ -e "$dir/ready" ] && break
  kill -0 "$peer_pid" 2>/dev/null || { echo "run.sh: the peer exited:" >&2; cat "$dir/peer.log" >&2; exit 1; }
  sleep 0.1
done
[ -e "$dir/ready" ] || { echo "run.sh: the peer is not ready after 10 s" >&2; exit 1; }

for client in "${clients[@]}"; do
  echo "== $client"
  "$build/bench/$client/bench_$client" --peer-ior-dir="$dir" \
    --benchmark_out="$dir/$client.json" --benchmark_out_format=json "$@"
  echo
done

# name -> counter value, from Google Benchmark's JSON report.
counters() {
  awk '
    /"name":/ { name = $2; gsub(/[",]/, "", name) }
    name ~ /_(stddev|cv)$/ { next }
    /"(calls|records)_per_second":/ { v = $2; gsub(/,/, "", v); printf "%s %s\n", name, v }
  ' "$1"
}

echo "== side by side (per second, higher is better)"
printf '%-40s %16s %16s %8s\n' benchmark omniORB tovufm ratio
join <(counters "$dir/omniorb.json" | sort) <(counters "$dir/tovufm.json" | sort) |
  awk '{ printf "%-40s %16.0f %16.0f %8.2f\n", $1, $2, $3, ($2 > 0 ? $3 / $2 : 0) }'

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
