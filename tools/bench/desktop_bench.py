#!/usr/bin/env python3
"""Measures the real game under Xvfb, side by side with a peer, and prints two tables.

Each run starts a fresh Xvfb with a small window manager (openbox, when installed) and SDL's
dummy audio driver, and measures, in turn:

  - Vantaro at its default options (effects and music on, the computer playing Teal);
  - Vantaro with effects and music off;
  - the peer, GNOME Reversi (iagno), when it is installed, playing against its computer.

The order of the three rotates from run to run, and each figure is the median of the runs:

  - exec to the first window on the screen (viewable);
  - resident memory and threads after start-up, once the first game is on the screen;
  - CPU against wall while playing against the computer (a click every 50 ms);
  - CPU and wakeups (context switches of all threads) per second, idle mid-game with
    nothing selected;
  - exit: from the key that confirms it to the process gone.

A second table gives Vantaro's own account at the defaults: the CPU of its chains of work
while moves animate, how its paced waits kept their deadlines (from the timed build), and
the CPU while idle with a marble selected (both timers drawing).

Usage: desktop_bench.py BUILD/tools/bench/vantaro-timed [--seconds 30] [--runs 3]
                        [--peer /usr/games/iagno] [--no-peer]
"""
import argparse
import ctypes
import ctypes.util
import os
import random
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")
CLICK_PERIOD = 0.05


# --- the process

def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def status_field(pid, name):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    return 0


def context_switches(pid):
    """Voluntary and involuntary switches of every thread: each is a wakeup or a preemption."""
    total = 0
    base = "/proc/%d/task" % pid
    for task in os.listdir(base):
        try:
            with open(os.path.join(base, task, "status")) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except OSError:
            pass  # the thread ended meanwhile
    return total


def idle_figures(pid, seconds):
    c0, s0, w0 = cpu_seconds(pid), context_switches(pid), time.monotonic()
    time.sleep(seconds)
    c1, s1, w1 = cpu_seconds(pid), context_switches(pid), time.monotonic()
    return 100.0 * (c1 - c0) / (w1 - w0), (s1 - s0) / (w1 - w0)


# --- the X server, through Xlib and XTest: no tool process per poll or per click

class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2


class X:
    def __init__(self, display):
        self.lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.tst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        lib = self.lib
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(XWindowAttributes)]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        lib.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XStringToKeysym.restype = ctypes.c_ulong
        lib.XStringToKeysym.argtypes = [ctypes.c_char_p]
        lib.XKeysymToKeycode.restype = ctypes.c_ubyte
        lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        self._handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda d, e: 0)  # windows vanish while we look at them
        lib.XSetErrorHandler(ctypes.cast(self._handler, ctypes.c_void_p))
        self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                               ctypes.c_ulong]
        self.tst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                  ctypes.c_ulong]
        self.tst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                  ctypes.c_int, ctypes.c_ulong]
        self.dpy = lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = lib.XDefaultRootWindow(self.dpy)
        self.pid_atom = lib.XInternAtom(self.dpy, b"_NET_WM_PID", 0)
        self.wm_check = lib.XInternAtom(self.dpy, b"_NET_SUPPORTING_WM_CHECK", 0)

    def close(self):
        self.lib.XCloseDisplay(self.dpy)

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            self.lib.XFree(children)
        return found

    def _cardinal(self, window, atom):
        actual, fmt = ctypes.c_ulong(), ctypes.c_int()
        items, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.lib.XGetWindowProperty(self.dpy, window, atom, 0, 1, 0, 0, ctypes.byref(actual),
                                       ctypes.byref(fmt), ctypes.byref(items), ctypes.byref(after),
                                       ctypes.byref(data)) != 0:
            return None
        value = None
        if data.value and items.value == 1:
            value = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
        if data.value:
            self.lib.XFree(data)
        return value

    def window_manager_running(self):
        return self._cardinal(self.root, self.wm_check) is not None

    def windows_of(self, pid):
        """The viewable windows of the process as (id, x, y, width, height) on the screen,
        looked for below the frames that a window manager puts around its clients."""
        found = []
        level = self._children(self.root)
        for _ in range(3):
            below = []
            for window in level:
                if self._cardinal(window, self.pid_atom) == pid:
                    attributes = XWindowAttributes()
                    if (self.lib.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes))
                            and attributes.map_state == IS_VIEWABLE):
                        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
                        self.lib.XTranslateCoordinates(self.dpy, window, self.root, 0, 0,
                                                       ctypes.byref(x), ctypes.byref(y),
                                                       ctypes.byref(child))
                        found.append((window, x.value, y.value, attributes.width,
                                      attributes.height))
                    continue
                below += self._children(window)
            level = below
        return found

    def key(self, name, modifier=None):
        codes = [self.lib.XKeysymToKeycode(self.dpy, self.lib.XStringToKeysym(n.encode()))
                 for n in ([modifier] if modifier else []) + [name]]
        for code in codes:
            self.tst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        for code in reversed(codes):
            self.tst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.lib.XSync(self.dpy, 0)

    def click(self, x, y):
        self.tst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.tst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.tst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.lib.XSync(self.dpy, 0)


class Session:
    """A fresh X server with a window manager, torn down afterwards."""

    def __init__(self):
        read_fd, write_fd = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_fd)
        self.display = ":" + number.decode().strip()
        self.x = X(self.display)
        self.wm = None
        if shutil.which("openbox"):
            self.wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=self.display),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 10
            while not self.x.window_manager_running() and time.monotonic() < deadline:
                time.sleep(0.01)
            time.sleep(0.2)

    def windows(self, pid):
        return self.x.windows_of(pid)

    def close(self):
        self.x.close()
        if self.wm:
            self.wm.terminate()
            self.wm.wait(timeout=10)
        self.server.terminate()
        self.server.wait(timeout=10)


def start(session, argv, cwd, env):
    """Starts the program; answers the process and the milliseconds to its first window."""
    env = dict(env, DISPLAY=session.display)
    env.pop("QT_QPA_PLATFORM", None)
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    while not session.x.windows_of(proc.pid):
        if proc.poll() is not None or time.monotonic() - t0 > 30:
            raise RuntimeError("%s showed no window" % argv[0])
        time.sleep(0.001)
    return proc, (time.monotonic() - t0) * 1000


def exit_time(session, proc, key, modifier=None):
    """Sends the key that confirms the exit; milliseconds until the process is gone."""
    session.x.key(key, modifier)
    t0 = time.monotonic()
    while proc.poll() is None:
        if time.monotonic() - t0 > 20:
            proc.kill()
            return float("nan")
        time.sleep(0.0005)
    return (time.monotonic() - t0) * 1000


# --- Vantaro

def write_settings(path, sound):
    # The built-in defaults but for the computer playing Teal: effects and music as asked,
    # Show Moves on, shuffled music, medium pace, 15 sinkholes.
    flag = 1 if sound else 0
    block = struct.pack("<8i", 123, flag, flag, 1, 1, 1, 2, 15)
    with open(path, "wb") as f:
        f.write(block + b"Bench".ljust(15, b"\0") + b"Computer".ljust(15, b"\0"))


def vantaro_dialogs(session, pid, main_id):
    # Popup menus sit right under the menu bar and are low; dialogs are taller.
    return [w for w in session.windows(pid) if w[0] != main_id and w[4] > 60]


def answer_vantaro(session, pid, main_id):
    for _ in range(6):
        if not vantaro_dialogs(session, pid, main_id):
            return
        session.x.key("Escape")  # a question's second answer: never leaves the game
        time.sleep(0.3)


def measure_vantaro(session, binary, sound, seconds, account):
    workdir = tempfile.mkdtemp(prefix="vantaro-bench-")
    write_settings(os.path.join(workdir, "settings.stg"), sound)
    for name in os.listdir(DATA):
        if name.endswith(".mid") or name == "help.txt":
            os.symlink(os.path.abspath(os.path.join(DATA, name)), os.path.join(workdir, name))
    rng = random.Random(7)
    result = {}
    proc, result["first_window_ms"] = start(session, [os.path.abspath(binary)], workdir,
                                            dict(os.environ, SDL_AUDIODRIVER="dummy"))
    try:
        deadline = time.monotonic() + 30
        while len(session.windows(proc.pid)) < 2:
            if time.monotonic() > deadline:
                raise RuntimeError("no welcome dialog")
            time.sleep(0.02)
        wid, wx, wy, ww, wh = [w for w in session.windows(proc.pid) if w[3] == 489][0]
        top = wy + (wh - 254)
        session.x.key("Return")  # Play
        time.sleep(1.0)
        session.x.key("Return")  # the opening roll
        time.sleep(4.0)
        result["rss_kb"] = status_field(proc.pid, "VmRSS")
        result["threads"] = status_field(proc.pid, "Threads")

        # Playing: a gutter marble, then a cell of its row that it may reach; often a real
        # move, and then the computer's answer.
        c0, w0 = cpu_seconds(proc.pid), time.monotonic()
        end = w0 + seconds
        next_check = w0 + 2
        while time.monotonic() < end:
            slot = rng.randrange(10)
            session.x.click(wx + 22, top + 17 * slot + 35)
            time.sleep(CLICK_PERIOD)
            session.x.click(wx + 27 * rng.randrange(6) + 55, top + 17 * slot + 35)
            time.sleep(CLICK_PERIOD)
            if time.monotonic() > next_check:  # a game over, or a message
                answer_vantaro(session, proc.pid, wid)
                next_check = time.monotonic() + 2
        result["play_cpu_pct"] = 100.0 * (cpu_seconds(proc.pid) - c0) / (time.monotonic() - w0)

        # Nothing selected: each gutter slot twice, which selects and lets go of a marble
        # there (and does nothing on an empty slot).
        time.sleep(1.0)
        answer_vantaro(session, proc.pid, wid)
        for slot in range(10):
            for _ in range(2):
                session.x.click(wx + 22, top + 17 * slot + 35)
                time.sleep(0.15)
        answer_vantaro(session, proc.pid, wid)
        time.sleep(2.0)
        result["idle_cpu_pct"], result["wakeups"] = idle_figures(proc.pid, 10.0)
        result["threads_idle"] = status_field(proc.pid, "Threads")
        result["rss_idle_kb"] = status_field(proc.pid, "VmRSS")

        if account:
            selected = select_gold_marble(session, proc.pid, wid, wx, top)
            time.sleep(1.0)
            cpu, _ = idle_figures(proc.pid, 10.0)
            result["selected_idle_cpu_pct"] = cpu if selected else None

        # Leave through the menu, so that the timed build writes its account.
        answer_vantaro(session, proc.pid, wid)
        session.x.click(wx + 20, wy + 8)
        time.sleep(0.3)
        session.x.key("x")
        time.sleep(0.6)
        session.x.key("Tab", "Shift_L")  # from Cancel to Exit
        time.sleep(0.2)
        result["exit_ms"] = exit_time(session, proc, "Return")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    stats_path = os.path.join(workdir, "timing.txt")
    if os.path.exists(stats_path):
        for line in open(stats_path):
            k, v = line.split("=", 1)
            result["timed_" + k.strip()] = float(v)
    shutil.rmtree(workdir, ignore_errors=True)
    return result


def window_region(session, wid, x, y, w, h):
    return subprocess.run(["import", "-window", str(wid), "-crop", "%dx%d+%d+%d" % (w, h, x, y), "rgb:-"],
                          env=dict(os.environ, DISPLAY=session.display), capture_output=True,
                          timeout=30).stdout


def select_gold_marble(session, pid, wid, wx, top):
    """Presses Gold's gutter slots and field cells until a selection cursor spins."""
    height = [w for w in session.windows(pid) if w[0] == wid][0][4]
    cells = [(22, 17 * s + 35, 13, 17 * s + 24) for s in range(10)]
    cells += [(27 * c + 55, 17 * r + 35, 27 * c + 44, 17 * r + 24) for c in range(15) for r in range(10)]
    for px, py, cx, cy in cells:
        answer_vantaro(session, pid, wid)
        session.x.click(wx + px, top + py)
        time.sleep(0.25)
        a = window_region(session, wid, cx, cy + (height - 254), 22, 17)
        time.sleep(0.13)
        b = window_region(session, wid, cx, cy + (height - 254), 22, 17)
        if a and b and a != b:
            return True
    return False


# --- the peer

# GNOME Reversi's window: the Start Game button of its first screen and the 8 x 8 board
# of 54-pixel squares, in the window's own coordinates.
IAGNO_START = (274, 451)
IAGNO_BOARD = (59, 61, 54)


def measure_iagno(session, binary, seconds):
    home = tempfile.mkdtemp(prefix="iagno-bench-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    rng = random.Random(7)
    result = {}
    proc, result["first_window_ms"] = start(session, [binary], home, env)
    try:
        time.sleep(1.0)
        wid, wx, wy, ww, wh = max(session.windows(proc.pid), key=lambda w: w[3] * w[4])
        session.x.click(wx + IAGNO_START[0], wy + IAGNO_START[1])
        time.sleep(4.0)
        result["rss_kb"] = status_field(proc.pid, "VmRSS")
        result["threads"] = status_field(proc.pid, "Threads")

        bx, by, cell = IAGNO_BOARD
        c0, w0 = cpu_seconds(proc.pid), time.monotonic()
        end = w0 + seconds
        next_game = w0 + 20
        while time.monotonic() < end:
            session.x.click(wx + bx + cell * rng.randrange(8) + cell // 2,
                            wy + by + cell * rng.randrange(8) + cell // 2)
            time.sleep(CLICK_PERIOD)
            if time.monotonic() > next_game:  # the game may be over: a new one
                session.x.key("n", "Control_L")
                time.sleep(0.5)
                session.x.click(wx + IAGNO_START[0], wy + IAGNO_START[1])
                time.sleep(0.5)
                next_game = time.monotonic() + 20
        result["play_cpu_pct"] = 100.0 * (cpu_seconds(proc.pid) - c0) / (time.monotonic() - w0)

        time.sleep(3.0)
        result["idle_cpu_pct"], result["wakeups"] = idle_figures(proc.pid, 10.0)
        result["threads_idle"] = status_field(proc.pid, "Threads")
        result["rss_idle_kb"] = status_field(proc.pid, "VmRSS")
        result["exit_ms"] = exit_time(session, proc, "q", "Control_L")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    shutil.rmtree(home, ignore_errors=True)
    return result


# --- the tables

def median(results, key):
    values = [r[key] for r in results if r.get(key) is not None]
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=30.0, help="of play in each run")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--peer", default="/usr/games/iagno")
    parser.add_argument("--no-peer", action="store_true")
    args = parser.parse_args()

    for tool in ("Xvfb", "import"):
        if shutil.which(tool) is None:
            print("missing", tool, file=sys.stderr)
            return 1
    peer = None if args.no_peer or not os.path.exists(args.peer) else args.peer

    subjects = [("defaults", lambda s, run: measure_vantaro(s, args.binary, True, args.seconds, run == 0)),
                ("sound off", lambda s, run: measure_vantaro(s, args.binary, False, args.seconds, False))]
    if peer:
        subjects.append(("peer", lambda s, run: measure_iagno(s, peer, args.seconds)))
    results = {name: [] for name, _ in subjects}
    wm = None
    for run in range(args.runs):
        order = subjects[run % len(subjects):] + subjects[:run % len(subjects)]
        for name, measure in order:
            session = Session()
            try:
                wm = wm or (session.wm is not None)
                results[name].append(measure(session, run))
            finally:
                session.close()
            print("run %d: %s done" % (run + 1, name), file=sys.stderr, flush=True)

    columns = [name for name, _ in subjects]
    heads = {"defaults": "Vantaro, defaults", "sound off": "Vantaro, sound off", "peer": "iagno"}
    rows = [
        ("exec to the first window on screen", "first_window_ms", "%.0f ms", "at most 2/3 of the peer's"),
        ("resident memory after start-up", "rss_kb", None, "46 MB (sound off 36 MB)"),
        ("threads", "threads_idle", "%d", "at most 6"),
        ("CPU while playing against the computer", "play_cpu_pct", "%.2f %%", "at most the peer's + 1 point"),
        ("idle CPU mid-game, nothing selected", "idle_cpu_pct", "%.2f %%", "0.5 % (sound off 0.2 %)"),
        ("idle wakeups per second", "wakeups", "%.0f", ""),
        ("exit: confirmation to process gone", "exit_ms", "%.0f ms", "at most 60 ms"),
    ]
    print("%d runs of %.0f s of play each, Xvfb%s, SDL's dummy audio driver%s:" % (
        args.runs, args.seconds, " with openbox" if wm else " without a window manager",
        "" if peer else "; no peer installed"))
    print()
    head = "| measure | " + " | ".join(heads[c] for c in columns)
    if peer:
        head += " | defaults / iagno"
    print(head + " | goal |")
    print("|---" * (len(columns) + (3 if peer else 2)) + "|")
    for title, key, fmt, goal in rows:
        cells = []
        values = {c: median(results[c], key) for c in columns}
        for c in columns:
            v = values[c]
            if v is None:
                cells.append("–")
            elif fmt is None:
                cells.append("%.1f MB" % (v / 1024))
            else:
                cells.append(fmt % v)
        if peer:
            a, b = values["defaults"], values["peer"]
            if a is None or b is None:
                cells.append("–")
            elif b == 0:
                cells.append("–" if a == 0 else "∞")
            else:
                cells.append("%.2f" % (a / b))
        print("| %s | %s | %s |" % (title, " | ".join(cells), goal))

    account = results["defaults"][0]
    print()
    print("Vantaro's own account at the defaults (first run):")
    print()
    print("| measure | value | goal |")
    print("|---|---|---|")
    if "timed_busy_wall_ms" in account:
        wall, cpu = account["timed_busy_wall_ms"], account["timed_busy_cpu_ms"]
        print("| CPU against wall of the chains of work while moves animate and the computer plays | "
              "%.2f %% (%d chains, %.1f s) | at most 5 %% |" % (100.0 * cpu / max(wall, 1),
                                                              account["timed_busy_chains"], wall / 1000))
        waits, late = account["timed_waits"], account["timed_late_waits"]
        print("| paced waits ending more than 1 ms late | %d of %d (1 in %s), worst %.2f ms | "
              "at most 1 in 100 |" % (late, waits, ("%.0f" % (waits / late)) if late else "none",
                                      account["timed_worst_late_us"] / 1000))
    else:
        print("| timed account | missing (the game did not exit through the menu) | |")
    selected = account.get("selected_idle_cpu_pct")
    print("| CPU while idle with a marble selected (both timers drawing) | %s | at most 1 %% |" % (
        "%.2f %% of a core" % selected if selected is not None else "no selection found"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
