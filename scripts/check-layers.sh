#!/usr/bin/env bash
# Checks that the ORB core's folders are layers: every include goes to the file's own folder
# or to one below it, in the order of orb/core/src/LAYERS.
#   scripts/check-layers.sh [SRC]   SRC: the sources to check (default orb/core/src); the
#                                   public headers are those of SRC/../include
# Fails, naming each file and line, on an include that goes upwards, on a folder that LAYERS
# does not list, and on a public header that pulls in a header of a layer (which would let a
# lower layer reach it unseen).
set -euo pipefail
cd "$(dirname "$0")/.."

src=${1:-orb/core/src}
include=$src/../include
layers=$src/LAYERS
if [ ! -f "$layers" ]; then
  echo "check-layers: $layers is missing" >&2
  exit 2
fi

# Rank of each folder and of each public header named in LAYERS, from 1 at the bottom.
declare -A rank=()
declare -A public_rank=()
declare -a names=()
n=0
while read -r folder headers; do
  n=$((n + 1))
  rank[$folder]=$n
  names[$n]=$folder
  for h in $headers; do
    public_rank[$h]=$n
  done
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$layers")

failures=0
fail () {
  echo "$1" >&2
  failures=$((failures + 1))
}

# The rank of the header an include names, or nothing when no layer owns it.
rank_of () {
  local target=$1
  if [ -n "${public_rank[$target]:-}" ]; then
    echo "${public_rank[$target]}"
  elif [ -n "${rank[${target%%/*}]:-}" ] && [[ $target == */* ]]; then
    echo "${rank[${target%%/*}]}"
  fi
}

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  own=${rank[$folder]:-}
  if [ -z "$own" ]; then
    fail "$src/$folder: a folder that $layers does not place"
    continue
  fi
  while IFS=: read -r file line target; do
    r=$(rank_of "$target")
    if [ -n "$r" ] && [ "$r" -gt "$own" ]; then
      fail "$file:$line: includes \"$target\" of layer ${names[$r]}, above ${folder}"
    fi
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" \
             | sed -E 's/^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1:\2:\3/')
done

# Public headers reach only headers that belong to no layer, unless they are a layer's own.
if [ -d "$include" ]; then
  while IFS=: read -r file line target; do
    header=${file#"$include"/}
    if [ -n "$(rank_of "$target")" ] && [ -z "${public_rank[$header]:-}" ]; then
      fail "$file:$line: a public header includes \"$target\", which belongs to a layer"
    fi
  done < <(grep -rnE --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$include" \
             | sed -E 's/^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1:\2:\3/')
fi

if [ "$failures" -ne 0 ]; then
  echo "check-layers: $failures breach(es) of the layers of $layers" >&2
  exit 1
fi
echo "check-layers: ${#names[@]} layers of $src, every include goes downwards"
