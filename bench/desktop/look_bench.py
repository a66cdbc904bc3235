#!/usr/bin/env python3
"""look_bench.py VANTARO_TIMED [--runs N] [--seconds S]: the two looks side by side on a
3840 x 2160 screen in full screen (Xvfb with openbox), sound off: the resident memory once the
game shows, and the process's CPU while it idles with a free-marble token sparkling (the timed
build's F12 lays one), Classic against Smooth. Prints the medians of the runs.

A benchmark, not a test: the figures go into the README's measured speed."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "support"))
from game_session import game_directory, game_environment, settings_record  # noqa: E402


def cpu_seconds(pid):
    """The scheduler's account of every thread of the process, to the nanosecond."""
    total = 0
    base = "/proc/%d/task" % pid
    for task in os.listdir(base):
        try:
            with open(os.path.join(base, task, "schedstat")) as f:
                total += int(f.read().split()[0])
        except OSError:
            pass  # the thread ended meanwhile
    return total / 1e9


def rss_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def run(binary, look, seconds, display):
    workdir = game_directory("look", settings_record(gold="Bench", teal="Computer",
                                                     sound_effects=False, music=False,
                                                     computer=True))
    with open(os.path.join(workdir, "config", "vantaro", "preferences.conf"), "w") as f:
        f.write("[window]\nzoom=1\nlook=%d\nscheme=1\n" % look)
    env = dict(game_environment(workdir), DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    key = lambda name: subprocess.run(["xdotool", "key", name], env=env, check=False)
    proc = subprocess.Popen([os.path.abspath(binary)], cwd=workdir, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2.0)
        key("Return")  # Play
        time.sleep(1.0)
        key("Return")  # the opening roll
        time.sleep(3.0)
        key("F11")
        time.sleep(2.0)
        key("F12")  # a token, sparkling from now on
        time.sleep(2.0)
        c0, w0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(seconds)
        cpu = 100.0 * (cpu_seconds(proc.pid) - c0) / (time.monotonic() - w0)
        return cpu, rss_kb(proc.pid) / 1024.0
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=15.0)
    args = parser.parse_args()
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                               "3840x2160x24", "-nolisten", "tcp"], pass_fds=(write_fd,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    display = ":" + number.decode().strip()
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    try:
        figures = {0: [], 1: []}
        for _ in range(args.runs):
            for look in (0, 1):
                figures[look].append(run(args.binary, look, args.seconds, display))
        for look, name in ((0, "Classic"), (1, "Smooth")):
            cpu = statistics.median(f[0] for f in figures[look])
            rss = statistics.median(f[1] for f in figures[look])
            print("%-8s idle CPU with a token sparkling %.2f %%, resident %.1f MB" % (name, cpu, rss))
    finally:
        wm.kill()
        server.kill()


if __name__ == "__main__":
    main()
