#!/usr/bin/env bash
# pushAlarm received per second by a consumer on omniORB and by one on our ORB, taking turns,
# fed by the same simulator supplier in flood mode (the next batch as soon as the last push
# is answered), with batches of 1 and of 100 events; prints the best of the turns of each
# and their ratio (tovufm / omniORB; above 1 means ours is faster).
#
#   bench/push/run.sh [BUILD_DIR] [--turns N] [--seconds S] [--warmup S]
#
# BUILD_DIR defaults to build, N to 3; S seconds are measured after S warm-up seconds.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  build=$1
  shift
fi
turns=3
if [ "${1:-}" = "--turns" ] && [ $# -ge 2 ]; then
  turns=$2
  shift 2
fi
peer=$build/peer/tovufm_peer
consumers=(omniorb tovufm)
for f in "$peer" "$build/bench/push/bench_push_omniorb" "$build/bench/push/bench_push_tovufm"; do
  if [ ! -x "$f" ]; then
    echo "push/run.sh: $f is missing; build first: cmake --build $build -j8" >&2
    exit 1
  fi
done

source bench/common/peer.sh
dir=$(mktemp -d "${TMPDIR:-/tmp}/tovufm-push-XXXXXX")
trap 'stop_peer; rm -rf "$dir"' EXIT

summary=$dir/summary
for batch in 1 100; do
  run=$dir/batch-$batch
  mkdir "$run"
  start_peer push/run.sh "$run" "$run/peer.log" \
    "$peer" --ior-dir "$run" --mode sim --quiet --sim-alarms 0 --sim-new-alarm-ms 0 \
    --sim-new-alarm-flood --sim-new-alarm-batch "$batch"

  # Turns alternate, so a busy moment of the machine falls on both alike.
  wsid=9001
  for _ in $(seq "$turns"); do
    for consumer in "${consumers[@]}"; do
      "$build/bench/push/bench_push_$consumer" --peer-ior-dir "$run" --wsid "$wsid" "$@" |
        tee -a "$run/$consumer.txt" | sed "s/^/batch $batch: /"
      wsid=$((wsid + 1))
    done
  done
  stop_peer

  # Lines "<consumer> events_per_push B pushes_per_second P events_per_second E": the best.
  best() {
    awk -v c="$1" '{ for (i = 1; i < NF; i++) if ($i == c && $(i + 1) > m) m = $(i + 1) } END { print m + 0 }' "$2"
  }
  for counter in pushes_per_second events_per_second; do
    o=$(best $counter "$run/omniorb.txt")
    t=$(best $counter "$run/tovufm.txt")
    awk -v n="PushAlarm/$batch:$counter" -v o="$o" -v t="$t" \
      'BEGIN { printf "%-36s %16.0f %16.0f %8.2f\n", n, o, t, (o > 0 ? t / o : 0) }' >>"$summary"
  done
done

echo
echo "== pushAlarm received per second, best of $turns turns (higher is better)"
printf '%-36s %16s %16s %8s\n' benchmark omniORB tovufm ratio
cat "$summary"
