#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""The desktop program's start-up beside a bare Qt window's, on a display of its own.

    startup_bench.py STARTUP_PROBE [ROUNDS]

Runs `startup_probe orvane` (the main window as the program opens it) and `startup_probe bare`
(a window with the same two menus and Hangul captions, so the same font), each until its window
is first painted, in ROUNDS (30 unless given) rounds whose order turns each round. Prints the
median wall time from starting the process to its end after that first paint, the median peak
resident memory, and each as a ratio to the bare window's. Run under xvfb-run (the test suite
does) or on any X display.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

PROBE = sys.argv[1]
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 30
KINDS = ["orvane", "bare"]
RUNTIME = tempfile.mkdtemp(prefix="orvane-startup-")  # Qt wants one; none may be set here


def run(kind):
    """Wall time in milliseconds and peak resident memory in kB of one start."""
    began = time.perf_counter()
    process = subprocess.Popen([PROBE, kind], env={**os.environ, "QT_QPA_PLATFORM": "xcb",
                                                   "XDG_RUNTIME_DIR": RUNTIME})
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = (time.perf_counter() - began) * 1000
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"startup_probe {kind} failed with {status}")
    return elapsed, usage.ru_maxrss


def main():
    times = {kind: [] for kind in KINDS}
    memory = {kind: [] for kind in KINDS}
    for kind in KINDS:
        run(kind)  # the libraries and fonts into the page cache, for both alike
    for round_ in range(ROUNDS):
        for kind in KINDS[round_ % 2:] + KINDS[:round_ % 2]:
            elapsed, peak = run(kind)
            times[kind].append(elapsed)
            memory[kind].append(peak)
    time_ratio = statistics.median(times["orvane"]) / statistics.median(times["bare"])
    memory_ratio = statistics.median(memory["orvane"]) / statistics.median(memory["bare"])
    print(f"start-up to the first paint: median {statistics.median(times['orvane']):.1f} ms,"
          f" a bare window {statistics.median(times['bare']):.1f} ms: {time_ratio:.3f}x over {ROUNDS} rounds")
    print(f"peak resident memory: median {statistics.median(memory['orvane'])} kB,"
          f" a bare window {statistics.median(memory['bare'])} kB: {memory_ratio:.3f}x over {ROUNDS} rounds")
    # Each pair's own ratio too: the spread says how far the medians can be trusted.
    pairs = sorted(a / b for a, b in zip(times["orvane"], times["bare"]))
    print(f"start-up ratio of each round: quartiles {pairs[len(pairs) // 4]:.3f},"
          f" {statistics.median(pairs):.3f}, {pairs[3 * len(pairs) // 4]:.3f}")
    os.rmdir(RUNTIME)
    return 0


if __name__ == "__main__":
    sys.exit(main())
