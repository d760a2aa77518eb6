#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) in build-fuzz/ and runs them.
#   scripts/fuzz.sh [SECONDS]     fuzz every target for SECONDS (default 60), all at once,
#                                 starting from fuzz/corpus/<target>; what they find new
#                                 goes to build-fuzz/corpus/<target>, failing inputs to
#                                 build-fuzz/artifacts/
#   scripts/fuzz.sh --replay      run every checked-in seed and regression input once
# Exits non-zero when a target crashes, leaks, hangs or trips a sanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(cdr_types type_code reply object_url request)
mode=fuzz
seconds=60
case "${1:-}" in
  --replay) mode=replay ;;
  "") ;;
  *[!0-9]*) echo "usage: $0 [SECONDS | --replay]" >&2; exit 2 ;;
  *) seconds=$1 ;;
esac

bash scripts/setup.sh

build=build-fuzz
jobs=${TOVUFM_JOBS:-$(nproc)}
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVUFM_FUZZ=ON \
  -DTOVUFM_SANITIZE=ON -DTOVUFM_BUILD_TESTS=OFF -DTOVUFM_BUILD_PEER=OFF \
  -DTOVUFM_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp"
mkdir -p "$build/artifacts" "$build/logs"

run () {
  local t=$1
  shift
  local flags=()
  # The server's threads keep allocating while an input's leak check runs, which makes
  # that check report memory they still hold; leaks are looked for at exit instead.
  [ "$t" = request ] && flags+=(-detect_leaks=0)
  "$build/fuzz/fuzz_$t" -timeout=10 -rss_limit_mb=2048 "${flags[@]}" \
    -artifact_prefix="$build/artifacts/$t-" "$@" >"$build/logs/$t.log" 2>&1
}

pids=()
for t in "${targets[@]}"; do
  if [ "$mode" = replay ]; then
    run "$t" -runs=0 "fuzz/corpus/$t" "fuzz/regressions/$t" &
  else
    mkdir -p "$build/corpus/$t"
    run "$t" -max_total_time="$seconds" -print_final_stats=1 \
      "$build/corpus/$t" "fuzz/corpus/$t" "fuzz/regressions/$t" &
  fi
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: ok ($(grep -E '^(#[0-9]+ +DONE|Done)' "$build/logs/$t.log" | tail -1))"
  else
    echo "fuzz_$t: FAILED, see $build/logs/$t.log" >&2
    tail -n 40 "$build/logs/$t.log" >&2
    failed=1
  fi
done
exit $failed
