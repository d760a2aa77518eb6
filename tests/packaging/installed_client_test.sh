#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds a client against it, once through
# find_package and once through pkg-config.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S "$source_dir/tests/packaging/client" -B "$work/cmake-client" \
      -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake-client" >/dev/null
"$work/cmake-client/installed_client"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig:$work/prefix/lib/x86_64-linux-gnu/pkgconfig"
# shellcheck disable=SC2046
g++ -std=c++17 "$source_dir/tests/packaging/client/client.cpp" -o "$work/pc-client" \
    $(pkg-config --cflags --libs tovufm) -Wl,-rpath,"$(pkg-config --variable=libdir tovufm)"
"$work/pc-client"
echo "installed package: 2 passed, 0 failed"
