#!/usr/bin/env bash
# The server's resident memory under clients that hold large partial requests: 4
# connections x 60 MiB, with the default bound (-ORBMaxServerBufferedBytes 64 MiB) and with
# the bound lifted, which is what the server held before there was one.
#   bench/server/run.sh BUILD_DIR [--connections N] [--mib S] [--hold-seconds T]
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [options]}
shift
bench="$build/bench/server/bench_server_memory"
echo "== default bound"
"$bench" "$@"
echo "== without a bound"
"$bench" "$@" -ORBMaxServerBufferedBytes 1099511627776
