#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks that the client, the IDL and the
# examples are there, builds the examples against the installed package (find_package and
# pkg-config) and runs them, and the installed client, against the simulator.
set -euo pipefail
build_dir=$1
peer=$2
work=$(mktemp -d)
peer_pid=
cleanup() {
  if [ -n "$peer_pid" ]; then kill "$peer_pid" 2>/dev/null || true; wait "$peer_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
client=$prefix/bin/tovufm-client
[ -x "$client" ] || fail "no bin/tovufm-client"
for idl in Tovufm.idl Tovusm.idl Tovucommon.idl; do
  [ -f "$prefix/share/tovufm/idl/$idl" ] || fail "no share/tovufm/idl/$idl"
done
[ ! -e "$prefix/share/tovufm/idl/TovufmTest.idl" ] || fail "the test-only IDL is installed"
examples=$prefix/share/tovufm/examples
for f in CMakeLists.txt query_and_page.cpp acknowledge.cpp; do
  [ -f "$examples/$f" ] || fail "no share/tovufm/examples/$f"
done

cmake -S "$examples" -B "$work/cmake-examples" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-examples" >/dev/null
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/lib/x86_64-linux-gnu/pkgconfig"
for example in query_and_page acknowledge; do
  # shellcheck disable=SC2046
  g++ -std=c++17 -Wall -Wextra -Werror "$examples/$example.cpp" -o "$work/pc-$example" \
      $(pkg-config --cflags --libs tovufm)
done

mkdir "$work/peer"
"$peer" --ior-dir "$work/peer" --mode sim --quiet --sim-alarms 200 --sim-new-alarm-ms 0 2>"$work/peer.log" &
peer_pid=$!
for _ in $(seq 500); do [ -f "$work/peer/ready" ] && break; sleep 0.02; done
[ -f "$work/peer/ready" ] || fail "the simulator did not start"
target=file://$work/peer/manager.ior

for query in "$work/cmake-examples/tovufm_example_query_and_page" "$work/pc-query_and_page"; do
  out=$("$query" "$target")
  critical=$(printf '%s\n' "$out" | head -1 | sed -n 's/^\([0-9]*\) critical alarms$/\1/p')
  [ -n "$critical" ] || fail "query_and_page printed: $(printf '%s\n' "$out" | head -1)"
  rows=$(printf '%s\n' "$out" | tail -n +2 | grep -c 'level 1' || true)
  [ "$rows" = "$critical" ] || fail "query_and_page paged $rows of $critical alarms"
done

# Two unacknowledged alarms, chosen with the installed client.
csns=$("$client" --target "$target" query --status 1,4 --limit 2 --json |
       python3 -c 'import json,sys; print(" ".join(str(r["Csn"]) for r in json.load(sys.stdin)["almRecords"]))')
# shellcheck disable=SC2086
set -- $csns
[ $# -eq 2 ] || fail "no two unacknowledged alarms: $csns"
out=$("$work/cmake-examples/tovufm_example_acknowledge" "$target" "$1" "$2")
[ "$(printf '%s\n' "$out" | head -1)" = "acknowledgeAlarm: 0" ] || fail "acknowledge printed: $out"
[ "$(printf '%s\n' "$out" | grep -c 'confirmed 1  by example')" = 2 ] || fail "acknowledge printed: $out"
# Again: both are acknowledged already, and the example says so with its exit status.
if "$work/pc-acknowledge" "$target" "$1" "$2" >/dev/null; then fail "a second acknowledgement succeeded"; fi

echo "installed client and examples: passed"
