# Sourced by the tests of the installed package, called as SCRIPT BUILD_DIR PEER_EXECUTABLE:
# sets build_dir and peer from the arguments, installs the build into $work/prefix (a
# scratch directory removed at exit, with the peer started as $peer_pid stopped first)
# and defines fail MESSAGE and start_peer DIR OPTIONS... (below).
build_dir=$1
peer=$2
work=$(mktemp -d)
peer_pid=
peer_log=
# How a process ended, from the status wait returned for it.
ended_how() {
  if [ "$1" -gt 128 ]; then
    echo "was killed by signal $(($1 - 128)) (SIG$(kill -l $(($1 - 128))))"
  else
    echo "exited with status $1"
  fi
}
# A simulator of start_peer's that ended before the test did fails it, however the test
# went on, with how it ended (the signal of a crash) and its log.
report_ended_peer() {
  [ -n "$peer_pid" ] && [ -n "$peer_log" ] || return 0
  kill -0 "$peer_pid" 2>/dev/null && return 0
  local status=0
  wait "$peer_pid" || status=$?
  peer_pid=
  echo "FAIL: the simulator $(ended_how "$status") before the test ended; its log:" >&2
  cat "$peer_log" >&2
  return 1
}
cleanup() {
  local status=$?
  report_ended_peer || status=1
  if [ -n "$peer_pid" ]; then kill "$peer_pid" 2>/dev/null || true; wait "$peer_pid" 2>/dev/null || true; fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# Starts the peer in DIR with the options given after it (stderr to DIR.log) as $peer_pid
# and waits for its ready file. A peer that ends first fails the test at once, with its
# exit status and log; one that neither ends nor gets ready within a minute fails with its
# log (it starts in milliseconds, so either means a fault, not a slow host).
start_peer() {
  local dir=$1
  shift
  mkdir "$dir"
  "$peer" --ior-dir "$dir" "$@" 2>"$dir.log" &
  peer_pid=$!
  peer_log=$dir.log
  local status
  for _ in $(seq 3000); do
    [ -f "$dir/ready" ] && return 0
    if ! kill -0 "$peer_pid" 2>/dev/null; then
      status=0
      wait "$peer_pid" || status=$?
      peer_pid=
      fail "the simulator $(ended_how "$status") before it was ready: $(cat "$dir.log")"
    fi
    sleep 0.02
  done
  fail "the simulator was not ready within a minute: $(cat "$dir.log")"
}
