#!/usr/bin/env bash
# The stubs of the product's IDL modules are tovu_idl's output, committed so that the
# libraries build with ACE alone. This script writes them again from idl/.
#   scripts/generate-stubs.sh          rewrites them in the tree
#   scripts/generate-stubs.sh --check  writes them into a temporary folder and fails, naming
#                                      the files, when they differ from the committed ones
set -euo pipefail
cd "$(dirname "$0")/.."

# module  folder  export macro  export header
modules=(
  "Tovusm siblings/Tovusm Tovusm_Export Tovusm_export.h"
  "Tovucommon siblings/Tovucommon Tovucommon_Export Tovucommon_export.h"
  "Tovufm Tovufm/generated Tovufm_Export Tovufm_export.h"
)

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for entry in "${modules[@]}"; do
  read -r module folder macro include <<<"$entry"
  out="$scratch/$module"
  mkdir -p "$out"
  idl-compiler/bin/tovu_idl -SS -o "$out" -I idl -Wb,export_macro="$macro" \
    -Wb,export_include="$include" "idl/$module.idl"
  for file in "$out"/*; do
    name=$(basename "$file")
    if $check; then
      if ! cmp -s "$file" "$folder/$name"; then
        echo "$folder/$name differs from what tovu_idl writes from idl/$module.idl;" \
             "run scripts/generate-stubs.sh" >&2
        diff -u "$folder/$name" "$file" >&2 || true
        status=1
      fi
    else
      cp "$file" "$folder/$name"
    fi
  done
done
exit $status
