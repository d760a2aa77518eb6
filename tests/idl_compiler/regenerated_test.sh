#!/usr/bin/env bash
# The files committed as tovu_idl's output are what tovu_idl writes now from their IDL:
# runs the compiler into a scratch folder and compares.
#
#   regenerated_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source_dir/idl-compiler/bin/tovu_idl" -o "$work" -I "$source_dir/idl" "$source_dir/idl/Tovufm.idl"
# The module's tie templates.
diff -u "$source_dir/Tovufm/skeletons/TovufmS_T.h" "$work/TovufmS_T.h" \
  || { echo "FAIL: Tovufm/skeletons/TovufmS_T.h differs from tovu_idl's output" >&2; exit 1; }
echo "generated files: up to date"
