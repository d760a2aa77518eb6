#!/usr/bin/env bash
# IIOP over TLS: omniORB's SSL transport and our client against one peer serving plain
# IIOP and TLS, in one run: the empty call and the 1,000-record page over TLS side by side,
# our plain rows beside our TLS ones, and the first call of a new ORB (connection, and for
# TLS the handshake) both ways. Certificates are made for the run in a temporary folder.
#
#   bench/tls/run.sh [BUILD_DIR] [benchmark flags...]     (BUILD_DIR defaults to build)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  build=$1
  shift
fi
peer=$build/peer/tovufm_peer
for f in "$peer" "$build/bench/tls/bench_tls_omniorb" "$build/bench/tls/bench_tls_tovufm"; do
  if [ ! -x "$f" ]; then
    echo "tls/run.sh: $f is missing; build first: cmake --build $build -j8" >&2
    exit 1
  fi
done

source bench/common/peer.sh
dir=$(mktemp -d "${TMPDIR:-/tmp}/tovufm-bench-tls-XXXXXX")
trap 'stop_peer; rm -rf "$dir"' EXIT

mkdir "$dir/certs" "$dir/iors"
sh tests/tls/make-certificates.sh "$dir/certs" >"$dir/certs.log" 2>&1 ||
  { echo "tls/run.sh: making certificates failed:" >&2; cat "$dir/certs.log" >&2; exit 1; }
certs=$dir/certs
start_peer tls/run.sh "$dir/iors" "$dir/peer.log" \
  "$peer" --ior-dir "$dir/iors" --quiet --tls-key "$certs/server.bundle.pem" \
  --tls-key-password-file "$certs/keypass" --tls-ca "$certs/ca.pem"

echo "== omniorb over TLS"
"$build/bench/tls/bench_tls_omniorb" --peer-ior-dir="$dir/iors" --ca="$certs/ca.pem" \
  --key="$certs/client.bundle.pem" --key-password-file="$certs/keypass" \
  --benchmark_out="$dir/omniorb.json" --benchmark_out_format=json "$@"
echo
echo "== tovufm over TLS and plain"
"$build/bench/tls/bench_tls_tovufm" --peer-ior-dir="$dir/iors" --ca="$certs/ca.pem" \
  --benchmark_out="$dir/tovufm.json" --benchmark_out_format=json "$@"
echo

# name -> counter value, from Google Benchmark's JSON report.
counters() {
  awk '
    /"name":/ { name = $2; gsub(/[",]/, "", name) }
    name ~ /_(stddev|cv)$/ { next }
    /"(calls|records)_per_second":/ { v = $2; gsub(/,/, "", v); printf "%s %s\n", name, v }
  ' "$1"
}

echo "== TLS side by side (per second, higher is better)"
printf '%-40s %16s %16s %8s\n' benchmark omniORB tovufm ratio
join <(counters "$dir/omniorb.json" | sort) <(counters "$dir/tovufm.json" | sort) |
  awk '{ printf "%-40s %16.0f %16.0f %8.2f\n", $1, $2, $3, ($2 > 0 ? $3 / $2 : 0) }'
echo
echo "== tovufm: TLS against plain"
counters "$dir/tovufm.json" | awk '
  { v[$1] = $2 }
  END {
    split("EmptyTwoWay GetQueryAlarmData/1000/real_time FirstCall", rows, " ")
    split("1 1000 1", per, " ")   # the page counts records, not calls
    for (i = 1; i <= 3; ++i) {
      tls = "BM_Tls" rows[i]; plain = "BM_Plain" rows[i]
      if (rows[i] !~ /real_time/) { tls = tls "/real_time"; plain = plain "/real_time" }
      if ((tls in v) && (plain in v) && v[tls] > 0 && v[plain] > 0)
        printf "%-40s %12.0f TLS %12.0f plain  %8.1f us more per call\n", rows[i], v[tls], v[plain], per[i] * (1e6 / v[tls] - 1e6 / v[plain])
    }
  }'
echo "(FirstCall: a new ORB, connecting and the first request; the difference is the handshake's cost)"
