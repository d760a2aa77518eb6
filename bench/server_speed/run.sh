#!/usr/bin/env bash
# Our ORB's server side beside omniORB's: the check-mode peer (omniORB) and
# bench_server_tovufm (our ORB, the module's skeletons) run at once, and one omniORB client
# (bench_omniorb) calls them in turns, so that a busy moment of the machine falls on both
# alike. Prints the median of the turns of each and their ratio (tovufm / omniORB; above 1:
# ours serves more), then, per empty request on the server, the instructions (callgrind)
# and our server's heap allocations: each the difference of 3,000 and 1,000 calls, over
# 2,000, start-up excluded.
#
#   bench/server_speed/run.sh [BUILD_DIR] [--turns N] [-ORB... for our server]
#
# BUILD_DIR defaults to build, N to 7. TOVUFM_BENCH_CPUS=2,3 pins the servers and the
# client to those cores (taskset).
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/common/per_call.sh

build=build
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  build=$1
  shift
fi
turns=7
if [ "${1:-}" = "--turns" ] && [ $# -ge 2 ]; then
  turns=$2
  shift 2
fi
peer=$build/peer/tovufm_peer
ours=$build/bench/server_speed/bench_server_tovufm
client=$build/bench/omniorb/bench_omniorb
for f in "$peer" "$ours" "$client"; do
  if [ ! -x "$f" ]; then
    echo "server_speed/run.sh: $f is missing; build first: cmake --build $build -j8" >&2
    exit 1
  fi
done
pin=()
if [ -n "${TOVUFM_BENCH_CPUS:-}" ] && command -v taskset >/dev/null; then
  pin=(taskset -c "$TOVUFM_BENCH_CPUS")
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/tovufm-server-speed-XXXXXX")
pids=()
stop_all() {
  for p in "${pids[@]}"; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  pids=()
}
trap 'stop_all; rm -rf "$dir"' EXIT

# start NAME COMMAND...: runs a server writing its references into $dir/NAME.
start() {
  local name=$1
  shift
  mkdir -p "$dir/$name"
  "${pin[@]}" "$@" --ior-dir "$dir/$name" 2>"$dir/$name.log" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -e "$dir/$name/ready" ] && return 0
    kill -0 "${pids[-1]}" 2>/dev/null || { echo "run.sh: $name exited:" >&2; cat "$dir/$name.log" >&2; exit 1; }
    sleep 0.1
  done
  echo "run.sh: $name is not ready after 10 s" >&2
  exit 1
}

start omniorb "$peer" --quiet
start tovufm "$ours" "$@"

benchmarks='BM_EmptyTwoWay/real_time/threads:1$|BM_EmptyTwoWay/real_time/threads:4$|BM_GetQueryAlarmData/1000/'
for ((i = 0; i < turns; i++)); do
  for server in omniorb tovufm; do
    "${pin[@]}" "$client" --peer-ior-dir="$dir/$server" --benchmark_filter="$benchmarks" \
      --benchmark_min_time=0.3 --benchmark_format=json 2>/dev/null >"$dir/turn.json"
    python3 - "$server" "$dir/turn.json" >>"$dir/turns" <<'PY'
import json, sys
for b in json.load(open(sys.argv[2]))["benchmarks"]:
    rate = b.get("calls_per_second", b.get("records_per_second"))
    print(sys.argv[1], b["name"], rate)
PY
  done
done
stop_all

echo "== calls (records) per second served, median of $turns turns (higher is better)"
python3 - "$dir/turns" <<'PY'
import collections, statistics, sys
rates = collections.defaultdict(list)
for line in open(sys.argv[1]):
    server, name, rate = line.split()
    rates[(name, server)].append(float(rate))
names = sorted({n for n, _ in rates}, key=lambda n: (not n.startswith("BM_Empty"), n))
print("%-46s %14s %14s %8s" % ("benchmark", "omniORB", "tovufm", "ratio"))
for n in names:
    o = statistics.median(rates[(n, "omniorb")])
    t = statistics.median(rates[(n, "tovufm")])
    print("%-46s %14.0f %14.0f %8.2f" % (n, o, t, t / o if o else 0))
PY

# calls SERVER CALLS TOOL...: a fresh server under TOOL, CALLS empty calls, then stopped.
calls() {
  local server=$1 n=$2
  shift 2
  local program=$peer extra=(--quiet)
  [ "$server" = tovufm ] && program=$ours && extra=()
  rm -rf "$dir/$server"
  mkdir -p "$dir/$server"
  TOVUFM_BENCH_FIGURES=$dir/figures.$server.$n "$@" "$program" "${extra[@]}" \
    --ior-dir "$dir/$server" 2>"$dir/$server.log" &
  local p=$!
  for _ in $(seq 300); do
    [ -e "$dir/$server/ready" ] && break
    sleep 0.1
  done
  TOVUFM_BENCH_CALLS=$n "$client" --peer-ior-dir="$dir/$server" >/dev/null 2>&1
  kill -INT "$p"
  wait "$p" 2>/dev/null || true
}

echo
echo "== per empty request on the server (the difference of 3,000 and 1,000 calls, over 2,000)"
printf '%-46s %14s %14s\n' figure omniORB tovufm
if command -v valgrind >/dev/null; then
  per_call_instructions "server instructions (callgrind)" calls "$dir" omniorb tovufm
else
  echo "(valgrind not installed: no instruction counts)"
fi
for n in 1000 3000; do
  calls tovufm "$n" env
done
a=$(awk '$1 == "allocations" { print $2 }' "$dir/figures.tovufm.1000")
b=$(awk '$1 == "allocations" { print $2 }' "$dir/figures.tovufm.3000")
# (A difference of a few allocations either way is start-up and shutdown, not calls.)
printf '%-46s %14s %14s\n' "server heap allocations" "-" \
  "$(awk -v a="$a" -v b="$b" 'BEGIN { x = (b - a) / 2000; printf "%.2f", (x < 0.005 && x > -0.005) ? 0 : x }')"
