#!/usr/bin/env python3
"""One tovufm-collector and many simulators on this machine.

    python3 bench/collector/collector_bench.py BUILD_DIR [SERVERS [SECONDS [BATCH [EVERY_MS]]]]

Starts SERVERS simulators (default 100) on loopback, each raising BATCH alarms (default 100)
every EVERY_MS ms (default 100; 0: a batch whenever the consumer answered the last, as fast
as it goes), a nats-server with JetStream (when installed) and one collector with the JSON
Lines sink on a pipe this script reads and the NATS sink. After SECONDS (default 20) it
reports:
  - events/s recorded in SQLite (the event log's seq) and delivered to JetStream;
  - p50 / p99 from raise (the simulator's raisedAt, strExtParam[1]) to the JSON line read
    from the pipe, on this machine's clock;
  - the collector's peak RSS and its threads.
BENCH_NO_NATS=1 leaves NATS out; BENCH_LOG=1 prints the end of the collector's log.
"""
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

STAMP = re.compile(rb'"raisedAt","(\d+\.\d+)"')


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def wait_for(path, limit=30):
    deadline = time.time() + limit
    while not os.path.exists(path):
        if time.time() > deadline:
            raise RuntimeError("not ready: " + path)
        time.sleep(0.02)


def metric(text, name):
    for line in text.splitlines():
        if line.startswith(name + " "):
            return float(line.split()[-1])
    return 0.0


def proc_status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            out[key] = value.strip()
    return out


def main():
    build = sys.argv[1]
    servers = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20
    batch = int(sys.argv[4]) if len(sys.argv) > 4 else 100
    every_ms = int(sys.argv[5]) if len(sys.argv) > 5 else 100
    peer = os.path.join(build, "peer", "tovufm_peer")
    collector = os.path.join(build, "collector", "daemon", "tovufm-collector")
    work = tempfile.mkdtemp(prefix="collector-bench-")
    procs = []
    try:
        nats_url = None
        nats = None if os.environ.get("BENCH_NO_NATS") else shutil.which("nats-server")
        if nats:
            port = free_port()
            procs.append(subprocess.Popen([nats, "-js", "-a", "127.0.0.1", "-p", str(port),
                                           "-sd", os.path.join(work, "nats")],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            nats_url = f"nats://127.0.0.1:{port}"
        flood = ["--sim-new-alarm-flood"] if every_ms == 0 else ["--sim-new-alarm-ms", str(every_ms)]
        config = [f'state = "{work}/state.db"', 'listen = "127.0.0.1:0"',
                  f'http = "127.0.0.1:{free_port()}"', "spool-limit = 10000000"]
        http = config[2].split('"')[1]
        for i in range(servers):
            d = os.path.join(work, f"sim{i}")
            os.mkdir(d)
            procs.append(subprocess.Popen([peer, "--ior-dir", d, "--mode", "sim", "--quiet",
                                           "--sim-alarms", "0", "--sim-new-alarm-batch", str(batch)]
                                          + flood, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
            config += ["[[server]]", f'name = "sim{i}"', f'target = "file://{d}/manager.ior"',
                       f"wsid = {1000 + i}", "heartbeat = 5", "resync-every = 0"]
        for i in range(servers):
            wait_for(os.path.join(work, f"sim{i}", "ready"))
        fifo = os.path.join(work, "events.jsonl")
        os.mkfifo(fifo)
        config += ["[sink.jsonl]", f'path = "{fifo}"']
        if nats_url:
            config += ["[sink.nats]", f'url = "{nats_url}"', 'stream = "BENCH"']
        with open(os.path.join(work, "collector.toml"), "w") as f:
            f.write("\n".join(config) + "\n")
        log = open(os.path.join(work, "collector.log"), "w")
        daemon = subprocess.Popen([collector, "--config", os.path.join(work, "collector.toml")],
                                  stderr=log)
        latencies = []
        lines = [0]
        measuring = threading.Event()

        def read():
            with open(fifo, "rb", buffering=1 << 20) as f:
                for line in f:
                    lines[0] += 1
                    if measuring.is_set():
                        m = STAMP.search(line)
                        if m:
                            latencies.append(time.time() - float(m.group(1)))

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        time.sleep(3)  # logins, subscriptions, first resyncs

        def scrape():
            return urllib.request.urlopen(f"http://{http}/metrics", timeout=10).read().decode()

        def nats_delivered(text):
            for line in text.splitlines():
                if line.startswith('tovufm_collector_sink_delivered_total{sink="nats"}'):
                    return float(line.split()[-1])
            return 0.0

        first = scrape()
        measuring.set()
        t0 = time.time()
        rss_peak, threads = 0, 0
        while time.time() - t0 < seconds:
            time.sleep(0.5)
            st = proc_status(daemon.pid)
            rss_peak = max(rss_peak, int(st["VmRSS"].split()[0]))
            threads = max(threads, int(st["Threads"]))
        last = scrape()
        elapsed = time.time() - t0
        measuring.clear()
        logged = metric(last, "tovufm_collector_event_log_seq") - metric(first, "tovufm_collector_event_log_seq")
        to_nats = nats_delivered(last) - nats_delivered(first)
        latencies.sort()
        daemon.send_signal(signal.SIGTERM)
        daemon.wait(timeout=120)
        print(f"servers {servers}, batch {batch} every {every_ms} ms, {elapsed:.1f} s")
        print(f"events/s into SQLite:    {logged / elapsed:,.0f}")
        if nats_url:
            print(f"events/s into JetStream: {to_nats / elapsed:,.0f}")
        if latencies:
            p = lambda q: latencies[min(len(latencies) - 1, int(q * len(latencies)))] * 1000
            print(f"raise to JSON line: p50 {p(0.5):.1f} ms, p99 {p(0.99):.1f} ms ({len(latencies):,} events)")
        print(f"collector: peak RSS {rss_peak / 1024:.0f} MB, {threads} threads")
        print(f"exit status {daemon.returncode}")
        if daemon.returncode != 0:
            log.close()
            with open(os.path.join(work, "collector.log")) as f:
                sys.stdout.write(f.read()[-6000:])
        if os.environ.get("BENCH_LOG"):
            log.close()
            sys.stdout.write(open(os.path.join(work, "collector.log")).read()[-3000:])
    finally:
        for p in procs:
            p.send_signal(signal.SIGTERM)
        for p in procs:
            try:
                p.wait(timeout=20)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
