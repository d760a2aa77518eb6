#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds the README's own-IDL example
# (share/tovufm/examples/own_idl) both ways a user would: a CMake project with
# find_package (Tovufm) and tovu_idl_generate, and by hand with the installed bin/tovu_idl
# and pkg-config tovu-orb / tovu-orb-server. Each server is then greeted by each client.
#
#   installed_own_idl_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../support/installed_prefix.sh" "$1" none
example=$prefix/share/tovufm/examples/own_idl
[ -x "$prefix/bin/tovu_idl" ] || fail "no bin/tovu_idl"
[ -f "$example/Greeter.idl" ] || fail "no share/tovufm/examples/own_idl/Greeter.idl"

cmake -S "$example" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null

export PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/lib/x86_64-linux-gnu/pkgconfig"
tovu_idl=$(pkg-config --variable=tovu_idl tovu-orb)
[ "$(realpath "$tovu_idl")" = "$(realpath "$prefix/bin/tovu_idl")" ] \
  || fail "tovu-orb.pc names $tovu_idl as the compiler"
mkdir "$work/pc"
"$tovu_idl" -o "$work/pc" "$example/Greeter.idl"
# shellcheck disable=SC2046
g++ -std=c++17 -Wall -Wextra -Werror -I"$work/pc" "$example/greeter_server.cpp" \
    "$work/pc/GreeterC.cpp" "$work/pc/GreeterS.cpp" -o "$work/pc/greeter_server" \
    $(pkg-config --cflags --libs tovu-orb-server)
# shellcheck disable=SC2046
g++ -std=c++17 -Wall -Wextra -Werror -I"$work/pc" "$example/greeter_client.cpp" \
    "$work/pc/GreeterC.cpp" -o "$work/pc/greeter_client" $(pkg-config --cflags --libs tovu-orb)
libdir=$(pkg-config --variable=libdir tovu-orb)

for server in "$work/cmake/greeter_server" "$work/pc/greeter_server"; do
  for client in "$work/cmake/greeter_client" "$work/pc/greeter_client"; do
    LD_LIBRARY_PATH=$libdir timeout 60 "$server" -ORBListenEndpoints iiop://127.0.0.1:0 \
      >"$work/ior" 2>"$work/server.log" &
    peer_pid=$!
    for _ in $(seq 500); do [ -s "$work/ior" ] && break; sleep 0.02; done
    [ -s "$work/ior" ] || fail "$server did not start: $(cat "$work/server.log")"
    out=$(LD_LIBRARY_PATH=$libdir timeout 60 "$client" "$(head -1 "$work/ior")" Ada) \
      || fail "$client failed: $out"
    [ "$out" = "Hello, Ada!
greeted: 1" ] || fail "$client printed: $out"
    wait "$peer_pid" || fail "$server did not stop cleanly"
    peer_pid=
    rm -f "$work/ior"
  done
done
echo "installed own IDL: ok"
