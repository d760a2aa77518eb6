#!/usr/bin/env bash
# Checks that the tree's C++ files follow the root .clang-format.
#   scripts/check-format.sh           every tracked C++ file; lists those that differ
#   scripts/check-format.sh FILE...   those files, with clang-format's diagnostics
# Files a generator wrote (a "generated" mark in their first lines) are left out: the
# generator's output is what it is. Fails when any file differs; `clang-format -i FILE`
# mends one.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (bash scripts/setup.sh installs it)" >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  clang-format --dry-run -Werror "$@"
  echo "check-format: $# file(s) follow .clang-format"
  exit 0
fi

mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.inl' \
                       | while read -r f; do
                           head -n 5 "$f" | grep -qi 'generated' || echo "$f"
                         done)
mapfile -t differ < <(printf '%s\0' "${files[@]}" \
                        | xargs -0 -n 16 -P "${TOVUFM_JOBS:-4}" sh -c '
                            for f; do
                              clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"
                            done' sh \
                        | sort)
if [ "${#differ[@]}" -ne 0 ]; then
  printf '%s\n' "${differ[@]}"
  echo "check-format: ${#differ[@]} of ${#files[@]} C++ files differ from .clang-format" >&2
  exit 1
fi
echo "check-format: all ${#files[@]} C++ files follow .clang-format"
