# Sourced by the tests of the installed package, called as SCRIPT BUILD_DIR PEER_EXECUTABLE:
# sets build_dir and peer from the arguments, installs the build into $work/prefix (a
# scratch directory removed at exit, with the peer started as $peer_pid stopped first)
# and defines fail MESSAGE.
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
