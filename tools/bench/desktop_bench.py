#!/usr/bin/env python3
"""Measures the real game under Xvfb and prints a table:

  - start-up: from the process start to the welcome dialog on the screen;
  - resident memory after the first game's wipe-in;
  - CPU time against wall time while moves animate and the computer plays (from the timed
    build's own account of every chain of work longer than 150 ms);
  - how often a paced wait ended more than 1 ms late;
  - CPU while idle with a marble selected (the two timers running).

Usage: desktop_bench.py BUILD/tools/bench/vantaro-timed [--seconds 60]
"""
import argparse
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "soak"))
import soak  # noqa: E402  (the soak test's display, game and dialog helpers)

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def window_region(game, wid, x, y, w, h):
    out = subprocess.run(["import", "-window", wid, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "rgb:-"],
                         env=dict(os.environ, DISPLAY=game.display), capture_output=True, timeout=30)
    return out.stdout


def select_gold_marble(game, wid, wx, top):
    """Presses Gold's gutter slots and field cells until a selection cursor spins."""
    cells = [(22, 17 * s + 35, 13, 17 * s + 24) for s in range(10)]
    cells += [(27 * c + 55, 17 * r + 35, 27 * c + 44, 17 * r + 24) for c in range(15) for r in range(10)]
    for px, py, cx, cy in cells:
        soak.answer_dialogs(game, wid, random.Random(0))
        game.xdo("mousemove", wx + px, top + py, "click", "1")
        time.sleep(0.25)
        a = window_region(game, wid, cx, cy + (soak_height(game, wid) - 254), 22, 17)
        time.sleep(0.13)
        b = window_region(game, wid, cx, cy + (soak_height(game, wid) - 254), 22, 17)
        if a and b and a != b:
            return True
    return False


_heights = {}


def soak_height(game, wid):
    if wid not in _heights:
        _heights[wid] = [w for w in game.windows() if w[0] == wid][0][4]
    return _heights[wid]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=60.0)
    args = parser.parse_args()
    rng = random.Random(7)

    workdir = tempfile.mkdtemp(prefix="vantaro-bench-")
    block = struct.pack("<8i", 123, 1, 0, 1, 1, 1, 2, 15)  # medium pace, computer player on
    with open(os.path.join(workdir, "settings.stg"), "wb") as f:
        f.write(block + b"Bench".ljust(15, b"\0") + b"Computer".ljust(15, b"\0"))
    stats_path = os.path.join(workdir, "timing.txt")

    display = soak.Display()
    t0 = time.monotonic()
    game = soak.Game(args.binary, display.name, workdir)
    rows = []
    try:
        while len(game.windows()) < 2:
            time.sleep(0.005)
            if time.monotonic() - t0 > 30:
                raise RuntimeError("no welcome dialog")
        rows.append(("start-up to the welcome dialog on screen", "%.0f ms" % ((time.monotonic() - t0) * 1000), ""))
        main_window = [w for w in game.windows() if w[3] == 489][0]
        wid, wx, wy, ww, wh = main_window
        top = wy + (wh - 254)
        game.xdo("key", "Return")
        time.sleep(1.0)
        game.xdo("key", "Return")
        time.sleep(3.0)
        rows.append(("resident memory after the first wipe-in", "%d kB" % game.rss_kb(), ""))

        end = time.monotonic() + args.seconds
        while time.monotonic() < end:
            soak.answer_dialogs(game, wid, rng)
            if rng.random() < 0.6:
                # A gutter marble and a cell of its row it may reach: often a real move, and
                # then the computer's answer.
                slot = rng.randrange(10)
                game.xdo("mousemove", wx + 22, top + 17 * slot + 35, "click", "1")
                time.sleep(0.05)
                column = rng.randrange(6)
                game.xdo("mousemove", wx + 27 * column + 55, top + 17 * slot + 35, "click", "1")
            else:
                x, y = wx + rng.randrange(13, 476), top + rng.randrange(26, 193)
                game.xdo("mousemove", x, y, "click", "1")
            time.sleep(0.05)

        soak.answer_dialogs(game, wid, rng)
        selected = select_gold_marble(game, wid, wx, top)
        time.sleep(1.0)
        c0, w0 = cpu_seconds(game.proc.pid), time.monotonic()
        time.sleep(10.0)
        c1, w1 = cpu_seconds(game.proc.pid), time.monotonic()
        idle = 100.0 * (c1 - c0) / (w1 - w0)
        rows.append(("CPU while idle, marble selected" + ("" if selected else " (no selection found)"),
                     "%.2f %% of a core" % idle, "at most 1 %"))

        # Leave through the menu so that the timed build writes its account.
        soak.answer_dialogs(game, wid, rng)
        game.xdo("mousemove", wx + 20, wy + 8, "click", "1")
        time.sleep(0.3)
        game.xdo("key", "x")
        time.sleep(0.5)
        game.xdo("key", "shift+Tab")
        game.xdo("key", "Return")
        game.proc.wait(timeout=20)
    finally:
        if game.alive():
            game.proc.kill()
        display.close()

    stats = {}
    if os.path.exists(stats_path):
        for line in open(stats_path):
            k, v = line.split("=", 1)
            stats[k.strip()] = float(v)
    shutil.rmtree(workdir, ignore_errors=True)
    if stats:
        busy_wall = stats["busy_wall_ms"]
        busy_cpu = stats["busy_cpu_ms"]
        rows.append(("CPU against wall while moves animate and the computer plays",
                     "%.2f %% (%d chains, %.1f s)" % (100.0 * busy_cpu / max(busy_wall, 1), stats["busy_chains"], busy_wall / 1000),
                     "at most 5 %"))
        waits = stats["waits"]
        rows.append(("paced waits ending more than 1 ms late",
                     "%d of %d (1 in %s), worst %.2f ms" % (stats["late_waits"], waits,
                                                          ("%.0f" % (waits / stats["late_waits"])) if stats["late_waits"] else "none",
                                                          stats["worst_late_us"] / 1000),
                     "at most 1 in 100"))
    else:
        rows.append(("timed account", "missing (the game did not exit through the menu)", ""))

    print("| measure | value | goal |")
    print("|---|---|---|")
    for name, value, goal in rows:
        print("| %s | %s | %s |" % (name, value, goal))
    return 0


if __name__ == "__main__":
    sys.exit(main())
