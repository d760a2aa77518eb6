#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
#   scripts/test.sh              build in build/ and test
#   scripts/test.sh --sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer,
#                                in build-sanitize/
#   scripts/test.sh --assertions the same with the standard library's checks
#                                (-D_GLIBCXX_ASSERTIONS: bounds of [], front (), back () ...),
#                                in build-assertions/
#   scripts/test.sh --tsan       the threaded tests only (connections shared by callers,
#                                several threads on one reference, counting, the server's
#                                threads, bidirectional GIOP, watch's engine, the
#                                collector) under ThreadSanitizer, in build-tsan/
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
targets=()
tests=()
case "${1:-}" in
  "") ;;
  --sanitize)
    build=build-sanitize
    flags+=(-DTOVUFM_SANITIZE=ON -DTOVUFM_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp"
    ;;
  --assertions)
    build=build-assertions
    flags+=(-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS -DTOVUFM_BUILD_BENCH=OFF)
    ;;
  --tsan)
    build=build-tsan
    flags+=("-DCMAKE_CXX_FLAGS=-fsanitize=thread -fno-omit-frame-pointer"
            "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread"
            "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread" -DTOVUFM_BUILD_BENCH=OFF)
    # Only what the threaded tests need is built.
    targets=(--target core_test giop_test references_test)
    regex='^(core\.Object\.CountsStayRightUnderConcurrent|core\.CallAbandon\.|giop\.Connections\.|giop\.Lifetime\.|references\.PeerCalls\.SeveralThreads)'
    if [ -f tests/portableserver/CMakeLists.txt ]; then
      targets+=(portableserver_test)
      regex="${regex%)}|portableserver\\.Lifecycle\\.)"
    fi
    # watch's engine: pushes queued on upcall threads, the writer, the session thread.
    targets+=(watch_test)
    regex="${regex%)}|watch\\.Watch\\.APushDuringTheGoodbyes|watch\\.WatchFaults\\.(AReaderPaused|ASubscriptionDropped))"
    # Bidirectional GIOP: replies handed from the reading thread to the waiting call, both
    # directions at once on one connection, routes added and dropped as connections go.
    if [ -f tests/bidir/CMakeLists.txt ]; then
      targets+=(bidir_test)
      regex="${regex%)}|bidir\\.(BidirOurs|BidirRequestIds|BidirClose|BidirTls|Transports/BidirPush)\\.|watch\\.WatchBidir\\.)"
    fi
    # The collector: several servers pushing into one recorder, its group commit, the hand-off
    # to the sinks' threads, the checkpointer, acknowledgements on the NATS library's thread,
    # and the daemon (built with TSan too) through faults and stops in a flood.
    targets+=(collector_parts_test collector_daemon_test collector_daemon_faults_test)
    regex="${regex%)}|collector\\.Collector(Store|Sinks|AckWindow)\\."
    regex+="|collector\\.CollectorNats\\.|collector\\.CollectorRecorder\\."
    regex+="|collector\\.CollectorDaemon\\.(PushesOnce|TwoCollectors)"
    regex+="|collector\\.Collector(Faults|Shutdown|NatsOutage)\\.)"
    tests=(-R "$regex")
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
    ;;
  *)
    echo "usage: $0 [--sanitize | --assertions | --tsan]" >&2
    exit 2
    ;;
esac

jobs=${TOVUFM_JOBS:-$(nproc)}
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$jobs" "${targets[@]}"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 "${tests[@]}"
