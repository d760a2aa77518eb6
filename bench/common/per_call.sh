# The cost of one call, start-up excluded: a program run for 1,000 and for 3,000 calls under
# callgrind, the difference of its instructions over 2,000. Source this file, then:
#   per_call_instructions LABEL RUN DIR SIDE...   where `RUN SIDE N TOOL...` runs SIDE for N
#                                                 calls under TOOL; prints LABEL and one
#                                                 figure per SIDE, its files kept in DIR
per_call_instructions() {
  local label=$1 run=$2 dir=$3
  shift 3
  local line=$label side n a b l o t
  for side in "$@"; do
    for n in 1000 3000; do
      "$run" "$side" "$n" valgrind --tool=callgrind --callgrind-out-file="$dir/cg.$side.$n"
    done
    a=$(awk '/^summary:/ { print $2 }' "$dir/cg.$side.1000")
    b=$(awk '/^summary:/ { print $2 }' "$dir/cg.$side.3000")
    line="$line|$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.0f", (b - a) / 2000 }')"
  done
  IFS='|' read -r l o t <<<"$line"
  printf '%-46s %14s %14s\n' "$l" "$o" "$t"
}
