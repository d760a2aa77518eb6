#!/usr/bin/env python3
"""Measures `tovufm-client watch --json` against the simulator (not a test: numbers only).

    python3 tests/watch/measure_watch.py BUILD_DIR [SECONDS]

1. Throughput: the simulator raises batches of 100 alarms as fast as the collector takes
   them (--sim-new-alarm-flood); watch writes JSON Lines to /dev/null; events/s is the
   summary's event count over the run's length.
2. Delay from raise to printed line: the same flood, and a paced run (a batch of 100 every
   100 ms), read line by line from a pipe; each line's delay is the time it is read minus
   the alarm's raisedAt (strExtParam[1], set by the simulator), both on this machine's
   clock. The reader only searches each line for the stamp, so it keeps up.
Everything listens on 127.0.0.1 only.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

STAMP = re.compile(rb'"raisedAt","(\d+\.\d+)"')


def start_simulator(build, work, extra):
    peer = os.path.join(build, "peer", "tovufm_peer")
    log = open(os.path.join(work, "sim.log"), "w")
    sim = subprocess.Popen([peer, "--ior-dir", work, "--mode", "sim", "--quiet", "--sim-alarms", "0"] + extra,
                           stdin=subprocess.DEVNULL, stderr=log)
    ready = os.path.join(work, "ready")
    for _ in range(500):
        if os.path.exists(ready):
            break
        time.sleep(0.02)
    else:
        sim.kill()
        sys.exit("the simulator did not get ready")
    with open(os.path.join(work, "manager.ior")) as f:
        return sim, f.read().strip()


def watch_command(build, seconds):
    client = os.path.join(build, "tools", "tovufm-client")
    return [client, "watch", "--json", "--no-resync", "--listen", "127.0.0.1:0", "--duration", str(seconds)]


def environment(target, wsid):
    env = {k: v for k, v in os.environ.items() if not k.startswith("TOVUFM_")}
    env.update(TOVUFM_TARGET=target, TOVUFM_WSID=str(wsid), TOVUFM_USER="measure")
    return env


def throughput(build, seconds):
    with tempfile.TemporaryDirectory() as work:
        sim, target = start_simulator(build, work, ["--sim-new-alarm-flood", "--sim-new-alarm-batch", "100"])
        try:
            began = time.monotonic()
            run = subprocess.run(watch_command(build, seconds), env=environment(target, 9101),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
            elapsed = time.monotonic() - began
        finally:
            sim.terminate()
            sim.wait()
    summary = run.stderr.decode().strip().splitlines()[-1]
    events = int(re.search(r"(\d+) events? received", summary).group(1))
    return events, elapsed, summary


def delays(build, seconds, pacing):
    with tempfile.TemporaryDirectory() as work:
        sim, target = start_simulator(build, work, pacing)
        try:
            watch = subprocess.Popen(watch_command(build, seconds), env=environment(target, 9102),
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            found = []
            for line in watch.stdout:
                now = time.time()
                m = STAMP.search(line)
                if m:
                    found.append(now - float(m.group(1)))
            watch.wait()
        finally:
            sim.terminate()
            sim.wait()
    found.sort()
    if not found:
        return None
    p99 = found[min(len(found) - 1, int(len(found) * 0.99))]
    return len(found), statistics.median(found), p99


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10
    events, elapsed, summary = throughput(build, seconds)
    print(f"throughput: {events} events in {elapsed:.1f} s: {events / elapsed:,.0f} events/s ({summary})")
    for name, pacing in (("flood, batches of 100", ["--sim-new-alarm-flood", "--sim-new-alarm-batch", "100"]),
                         ("a batch of 100 every 100 ms", ["--sim-new-alarm-ms", "100", "--sim-new-alarm-batch", "100"])):
        result = delays(build, seconds, pacing)
        if result is None:
            print(f"delay ({name}): no lines")
            continue
        n, median, p99 = result
        print(f"delay raise to line ({name}): {n} lines, median {median * 1000:.2f} ms, p99 {p99 * 1000:.2f} ms")


if __name__ == "__main__":
    main()
