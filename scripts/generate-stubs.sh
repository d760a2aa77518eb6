#!/usr/bin/env bash
# The stubs of the product's IDL modules are tovu_idl's output, committed so that the
# libraries build with ACE alone. This script writes them again from idl/.
#   scripts/generate-stubs.sh          rewrites them in the tree
#   scripts/generate-stubs.sh --check  writes them into a temporary folder and fails, naming
#                                      the files, when they differ from the committed ones
set -euo pipefail
cd "$(dirname "$0")/.."

# module  folder  header folder  export macro  export header  skeleton folder  options
# (separated by colons).
# The skeletons go to the skeleton library's folder, the siblings' (which only include the
# stubs) too, since the module's skeleton header includes them. The naming stubs are the
# ORB core's: their header is public as orbsvcs/CosNamingC.h, as TAO programs include it,
# and they have neither type codes nor Any operators, which live above the core. The
# module's definitions are split into several files (TovufmC.cpp, TovufmC_2.cpp ...), which
# its library compiles side by side.
skel=Tovufm/skeletons/generated
modules=(
  "Tovusm siblings/Tovusm siblings/Tovusm Tovusm_Export Tovusm_export.h $skel -"
  "Tovucommon siblings/Tovucommon siblings/Tovucommon Tovucommon_Export Tovucommon_export.h $skel -"
  "Tovufm Tovufm/generated Tovufm/generated Tovufm_Export Tovufm_export.h $skel -Wb,split=6"
  "CosNaming orb/core/src/naming/generated orb/core/include/orbsvcs TAO_Export tao/TAO_Export.h"\
" - -SS:-Sa:-St"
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
  read -r module folder headers macro include skeletons options <<<"$entry"
  out="$scratch/$module"
  mkdir -p "$out"
  extra=()
  [[ $options == - ]] || IFS=: read -r -a extra <<<"$options"
  idl-compiler/bin/tovu_idl -o "$out" -I idl -Wb,export_macro="$macro" \
    -Wb,export_include="$include" "${extra[@]}" "idl/$module.idl"
  # Parts of an earlier split that this run does not write.
  for part in "$folder/${module}"C_*.cpp; do
    [[ -e $part && ! -e $out/$(basename "$part") ]] || continue
    if $check; then
      echo "$part is not written by tovu_idl from idl/$module.idl; run scripts/generate-stubs.sh" >&2
      status=1
    else
      rm "$part"
    fi
  done
  for file in "$out"/*; do
    name=$(basename "$file")
    target=$folder
    case "$name" in
      "${module}S.h" | "${module}S.cpp" | "${module}S_T.h") target=$skeletons ;;
      *.h) target=$headers ;;
    esac
    if $check; then
      if ! cmp -s "$file" "$target/$name"; then
        echo "$target/$name differs from what tovu_idl writes from idl/$module.idl;" \
             "run scripts/generate-stubs.sh" >&2
        diff -u "$target/$name" "$file" >&2 || true
        status=1
      fi
    else
      mkdir -p "$target"
      cp "$file" "$target/$name"
    fi
  done
done
exit $status
