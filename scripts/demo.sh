#!/usr/bin/env bash
# The demo: a short session of the command-line client with the fault-manager simulator.
#
#   bash scripts/demo.sh
#
# Installs what a fresh Debian machine lacks, builds the client and the simulator (in
# build-demo/, or $TOVUFM_DEMO_BUILD), starts the simulator on 127.0.0.1, logs in, pages
# through a query, acknowledges two alarms, shows statistics and logs out; then collects
# alarms for a few seconds with watch while a second simulator raises new ones. The
# simulators are stopped when the script ends, however it ends.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=${TOVUFM_DEMO_BUILD:-build-demo}
echo "building the client and the simulator in $build/ ..." >&2
mkdir -p "$build"
log=$build/demo-build.log
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVUFM_BUILD_TESTS=OFF \
      -DTOVUFM_BUILD_BENCH=OFF >"$log" 2>&1 \
  && cmake --build "$build" -j "$(nproc)" --target tovufm-client tovufm_peer >>"$log" 2>&1 \
  || { tail -n 30 "$log" >&2; echo "build failed; the whole log is in $log" >&2; exit 1; }
client=$PWD/$build/tools/tovufm-client
peer=$PWD/$build/peer/tovufm_peer

work=$(mktemp -d)
peer_pid=
raising_pid=
stop() {
  for pid in $peer_pid $raising_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# wait_ready DIR PID: until the simulator writing to DIR is ready.
wait_ready() {
  for _ in $(seq 500); do
    [ -f "$1/ready" ] && return 0
    kill -0 "$2" 2>/dev/null || { cat "$1/peer.log" >&2; echo "the simulator did not start" >&2; exit 1; }
    sleep 0.02
  done
  echo "the simulator did not get ready" >&2
  exit 1
}

"$peer" --ior-dir "$work" --mode sim --quiet --sim-alarms 3000 --sim-new-alarm-ms 0 2>"$work/peer.log" &
peer_pid=$!
wait_ready "$work" "$peer_pid"

# The operator: everything the client sends in OpInfo, the token from a file only the
# user can read (never from the command line).
export TOVUFM_TARGET=file://$work/manager.ior
export TOVUFM_WSID=7001 TOVUFM_USER=demo TOVUFM_TERMINAL=demo-console
(umask 077 && printf 'demo-token' >"$work/token")
export TOVUFM_TOKEN_FILE=$work/token

step() {
  local title=$1
  shift
  printf '\n== %s\n$ tovufm-client %s\n' "$title" "$*"
  "$client" "$@"
}

echo "simulator: 3000 alarms on NE=1 .. NE=40, listening on 127.0.0.1 (pid $peer_pid)"
step "Log in; the session stays open under Wsid 7001" login
step "Open a query of the critical alarms, newest first, and page through it: 3 pages of 5" \
  query --no-login --level 1 --newest --page-size 5 --limit 15
csns=$("$client" query --no-login --status 1,4 --limit 2 --json |
       python3 -c 'import json,sys; print(" ".join(str(r["Csn"]) for r in json.load(sys.stdin)["almRecords"]))')
# shellcheck disable=SC2086
set -- $csns
[ $# -eq 2 ] || { echo "the simulator has no two unacknowledged alarms" >&2; exit 1; }
step "Acknowledge two active, unacknowledged alarms" ack --no-login "$1" "$2"
step "Look at them again" get --no-login "$1" "$2" --columns Csn,Level,Confirm,Operator,FDN
step "Statistics: alarms by level and status" stats --no-login --by AlarmLevel,Status
step "Log out" logout

# The collector: a simulator of its own raises a new alarm every 400 ms; watch reads the
# current critical and major alarms, then prints every pushed one as it comes.
mkdir "$work/raising"
"$peer" --ior-dir "$work/raising" --mode sim --quiet --sim-alarms 12 --sim-new-alarm-ms 400 \
  2>"$work/raising/peer.log" &
raising_pid=$!
wait_ready "$work/raising" "$raising_pid"
step "Collect alarms for 3 s: resynchronise, then pushed alarms as the simulator raises them" \
  watch --target "file://$work/raising/manager.ior" --wsid 7002 --listen 127.0.0.1:0 --level 1,2 \
  --condition Level=1,2 --duration 3 --columns Csn,Level,Id,FDN
stop
peer_pid=
raising_pid=
echo
echo "done; the simulators are stopped."
