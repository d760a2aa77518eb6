#!/usr/bin/env python3
"""Measures the memory of `tovufm-client watch --json` over a run of 200,000 distinct alarms
(not a test: numbers only; about a minute).

    python3 tests/watch/measure_watch_rss.py BUILD_DIR [ALARMS]

The simulator raises a batch of 100 new alarms every 10 ms and keeps 10,000 (--sim-max-alarms:
the oldest leave its store, as cleared alarms leave a real server's current list). watch
writes to /dev/null and stops after ALARMS pushed events (--count); its resident set size is
read from /proc every half second. Run twice: with the periodic resynchronisation every 2 s,
whose complete reads let watch forget what the server no longer holds, and with it off
(--resync-every 0), where the digests of every alarm seen stay.
Everything listens on 127.0.0.1 only.
"""
import os
import subprocess
import sys
import tempfile
import time

from measure_watch import environment, start_simulator


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def run(build, alarms, resync_every):
    with tempfile.TemporaryDirectory() as work:
        sim, target = start_simulator(build, work, ["--sim-max-alarms", "10000", "--sim-new-alarm-ms", "10",
                                                    "--sim-new-alarm-batch", "100"])
        try:
            client = os.path.join(build, "tools", "tovufm-client")
            watch = subprocess.Popen([client, "watch", "--json", "--listen", "127.0.0.1:0", "--count", str(alarms),
                                      "--resync-every", str(resync_every)],
                                     env=environment(target, 9103), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            began = time.monotonic()
            samples = []
            while watch.poll() is None:
                try:
                    samples.append((time.monotonic() - began, rss_kib(watch.pid)))
                except OSError:
                    break
                time.sleep(0.5)
            err = watch.stderr.read().decode().strip().splitlines()
        finally:
            sim.terminate()
            sim.wait()
    return samples, err[-1] if err else ""


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    alarms = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    for resync_every in (2, 0):
        samples, summary = run(build, alarms, resync_every)
        if len(samples) < 4:
            print(f"--resync-every {resync_every}: too short a run ({summary})")
            continue
        quarter = [samples[int(len(samples) * q) - 1 if q == 1 else int(len(samples) * q)] for q in (0.25, 0.5, 0.75, 1)]
        figures = ", ".join(f"{t:.0f} s {kib / 1024:.1f} MiB" for t, kib in quarter)
        print(f"--resync-every {resync_every}: RSS at a quarter, half, three quarters, end: {figures}; "
              f"peak {max(k for _, k in samples) / 1024:.1f} MiB ({summary})")


if __name__ == "__main__":
    main()
