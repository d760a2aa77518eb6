# The check-mode peer of the benchmark scripts, started and stopped the same way by each.
# Source this file, then:
#   start_peer SCRIPT IOR_DIR LOG COMMAND...   runs COMMAND (the peer and its arguments,
#                                              --ior-dir IOR_DIR among them) in the
#                                              background, its errors to LOG, and waits up
#                                              to 10 s for IOR_DIR/ready; exits naming
#                                              SCRIPT if the peer ends or is not ready
#   stop_peer                                  stops it; does nothing when none runs
peer_pid=

start_peer() {
  local script=$1 iors=$2 log=$3
  shift 3
  "$@" 2>"$log" &
  peer_pid=$!
  for _ in $(seq 100); do
    [ -e "$iors/ready" ] && return 0
    kill -0 "$peer_pid" 2>/dev/null || { echo "$script: the peer exited:" >&2; cat "$log" >&2; exit 1; }
    sleep 0.1
  done
  echo "$script: the peer is not ready after 10 s" >&2
  exit 1
}

stop_peer() {
  if [ -n "$peer_pid" ]; then
    kill "$peer_pid" 2>/dev/null || true
    wait "$peer_pid" 2>/dev/null || true
    peer_pid=
  fi
}
