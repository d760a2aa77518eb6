#!/usr/bin/env bash
# scripts/check-layers.sh on copies of the ORB core's sources, each with one include
# planted: it passes the tree as it is and a downward include, and fails, naming the file,
# on each kind of include that breaks the layers.
#   check_layers_test.sh SOURCE_DIR
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | file under orb/core it goes into (none: nothing planted) | line | 0 passes, 1 fails
# and names the file
cases=(
  "tree as it is|||0"
  "downward include|src/orb/ORB.cpp|#include \"values/Deadline.h\"|0"
  "folder include upwards|src/values/CDR.cpp|#include \"orb/ORB_Table.h\"|1"
  "next layer up|src/tls/TLS_Session.h|#  include \"giop/GIOP_Socket.h\"|1"
  "hub header below its layer|src/server/Server.cpp|#include \"tao/ORB_Core.h\"|1"
  "public header reaching the hub|include/tao/Object.h|#include \"tao/ORB_Core.h\"|1"
  "folder no layer places|src/extra/Extra.cpp|#include \"values/Deadline.h\"|1"
)

failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r name file line expect <<< "$c"
  rm -rf "$work/core"
  cp -r "$root/orb/core" "$work/core"
  if [ -n "$file" ]; then
    mkdir -p "$(dirname "$work/core/$file")"
    echo "$line" >> "$work/core/$file"
  fi
  out=$(bash "$root/scripts/check-layers.sh" "$work/core/src" 2>&1)
  rc=$?
  if [ "$expect" = 0 ] && [ "$rc" -ne 0 ]; then
    echo "FAIL $name: refused ($rc): $out"
    failed=1
  elif [ "$expect" = 1 ] && { [ "$rc" -ne 1 ] || ! grep -qF "$(dirname "$file")" <<< "$out"; }; then
    echo "FAIL $name: rc $rc, expected a failure naming $file: $out"
    failed=1
  else
    echo "ok   $name"
  fi
done
exit $failed
