#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the server side of the package: the
# headers beside the stub library's, Tovufm::TovufmS through find_package and tovufm-server
# through pkg-config (without an rpath), and the installed receive_alarms example, built both
# ways, receiving five alarms from the simulator.
#
#   installed_server_test.sh BUILD_DIR PEER_EXECUTABLE
set -euo pipefail
source "$(dirname "$0")/../support/installed_prefix.sh"
include=$prefix/include/tovufm
for header in TovufmC.h TovufmS.h skeletons/AlarmConsumer.h tao/PortableServer/PortableServer.h; do
  [ -f "$include/$header" ] || fail "no include/tovufm/$header"
done
examples=$prefix/share/tovufm/examples
[ -f "$examples/receive_alarms.cpp" ] || fail "no share/tovufm/examples/receive_alarms.cpp"

cmake -S "$examples" -B "$work/cmake-examples" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-examples" --target tovufm_example_receive_alarms >/dev/null
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/lib/x86_64-linux-gnu/pkgconfig"
libs=$(pkg-config --libs tovufm-server)
case "$libs" in *rpath*) fail "tovufm-server.pc sets an rpath: $libs" ;; esac
# shellcheck disable=SC2046
g++ -std=c++17 -Wall -Wextra -Werror "$examples/receive_alarms.cpp" -o "$work/pc-receive_alarms" \
    $(pkg-config --cflags tovufm-server) $libs
libdir=$(pkg-config --variable=libdir tovufm-server)

start_peer "$work/peer" --mode sim --quiet --sim-alarms 10 --sim-new-alarm-ms 50
target=file://$work/peer/manager.ior

for receiver in "$work/cmake-examples/tovufm_example_receive_alarms" "$work/pc-receive_alarms"; do
  out=$(LD_LIBRARY_PATH=$libdir timeout 60 "$receiver" "$target" --events 5 \
          -ORBListenEndpoints iiop://127.0.0.1:0) || fail "$receiver failed: $out"
  printf '%s\n' "$out" | grep -q '^subscribe: [1-9]' || fail "no subscription: $out"
  events=$(printf '%s\n' "$out" | grep -c '^event ' || true)
  [ "$events" -ge 5 ] || fail "$receiver printed $events events: $out"
done
echo "installed server side: ok"
