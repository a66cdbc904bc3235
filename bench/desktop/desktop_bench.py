#!/usr/bin/env python3
"""Measures the real game under Xvfb, side by side with a peer, and prints two tables.

Each run starts a fresh Xvfb with a small window manager (openbox, when installed), a session
bus as a desktop has one (dbus-daemon, its services started on demand as they are asked for),
and SDL's dummy audio driver, and measures, in turn:

  - Vantaro at its default options (effects and music on, the computer playing Teal): the
    tracks heard from the renderings it is built with; and where TimGM6mb is installed, the
    same with a player's own soundfont (VANTARO_SOUNDFONT naming it), whose tracks are
    synthesized, each rendered once into the cache at its first play;
  - Vantaro with effects and music off;
  - the peer, GNOME Reversi (iagno), when it is installed, playing against its computer.

The order of the subjects rotates from run to run, and each figure is the median of the runs:

  - exec to the first window on the screen (viewable);
  - resident memory and threads after start-up, once the first game is on the screen, and the
    peak resident memory of the whole run;
  - the CPU from exec to 4 s after Play (the first track starting): set beside sound off, what
    the first play costs;
  - the music on disk: the renderings the game reads and what it kept in its cache;
  - CPU against wall while playing against the computer (a click every 50 ms);
  - CPU (and the audio thread's, both from the scheduler's account of each thread) and wakeups
    (context switches of all threads) per second, idle mid-game with nothing selected (and in
    how many runs a free-marble token was left on the board, whose sparkle draws 13 times a
    second), and then again with a token laid by the timed build's F12, in every run;
  - exit: from the key that confirms it to the process gone.

A second table sets beside them the floor on this machine, from vantaro-waking-floor (built
next to the timed build): what a thread that only wakes costs, 13.3 times a second (the
sparkle's beat) and 43 times (an audio buffer's), and what a bare Qt Widgets window costs with
a 75 ms timer that does nothing and with the same timer flushing a letter-sized rectangle.

A third table gives Vantaro's own account at the defaults: the CPU of its chains of work
while moves animate, how its paced waits kept their deadlines (from the timed build), and
the CPU while idle with a marble selected (its cursor turning, and any token sparkling).

Usage: desktop_bench.py BUILD/bench/desktop/vantaro-timed [--seconds 30] [--runs 3]
                        [--peer /usr/games/iagno] [--no-peer]
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "support"))
from game_session import (Session, dialogs, game_directory, game_environment,  # noqa: E402
                          settings_record, start)

TICKS = os.sysconf("SC_CLK_TCK")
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


def thread_run_seconds(pid, audio_only=False, main_only=False, named=None):
    """Run time of the threads now alive, from the scheduler's own account (nanoseconds, where
    the clock-tick figures of cpu_seconds cannot tell 0.2 % from 0.3 % over a few seconds);
    with audio_only, of the threads that render sound (SDL names its audio thread SDLAudio...);
    with main_only, of the main thread."""
    total = 0
    base = "/proc/%d/task" % pid
    for task in os.listdir(base):
        try:
            if main_only and int(task) != pid:
                continue
            if audio_only or named:
                with open(os.path.join(base, task, "comm")) as f:
                    if not f.read().startswith(named or "SDLAudio"):
                        continue
            with open(os.path.join(base, task, "schedstat")) as f:
                total += int(f.read().split()[0])
        except OSError:
            pass  # the thread ended meanwhile
    return total / 1e9


last_reader_pct = [0.0]


def idle_figures(pid, seconds):
    """CPU per cent of a core, of which the audio thread's and the main thread's, and wakeups per
    second. The scheduler's account of each thread is summed; what is neither main nor audio is
    the rendering of a track heard for the first time (a thread of its own while it lasts)."""
    def sample():
        return (thread_run_seconds(pid), thread_run_seconds(pid, audio_only=True),
                thread_run_seconds(pid, main_only=True), context_switches(pid), time.monotonic())
    c0, a0, m0, s0, w0 = sample()
    r0 = thread_run_seconds(pid, named="music reader")
    time.sleep(seconds)
    c1, a1, m1, s1, w1 = sample()
    wall = w1 - w0
    # The thread that decodes the music ahead of it; it lives as long as a track is open, so
    # only one that lived through the whole window is counted.
    last_reader_pct[0] = 100.0 * max(0.0, thread_run_seconds(pid, named="music reader") - r0) / wall
    return (100.0 * (c1 - c0) / wall, 100.0 * (a1 - a0) / wall, 100.0 * (m1 - m0) / wall,
            (s1 - s0) / wall)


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

def answer_vantaro(session, pid, main_id):
    for _ in range(6):
        if not dialogs(session, pid, main_id):
            return
        session.x.key("Escape")  # a question's second answer: never leaves the game
        time.sleep(0.3)


def directory_bytes(path):
    total = 0
    for root, _, files in os.walk(path):
        for name in files:
            try:
                total += os.lstat(os.path.join(root, name)).st_size
            except OSError:
                pass
    return total


def renderings_directory(binary):
    """Where the timed build finds the renderings: share/vantaro/music seen from the build
    tree's top, as the game sees it from its own place."""
    build = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(binary))))
    return os.path.join(build, "share", "vantaro", "music")


def measure_vantaro(session, binary, sound, seconds, account, own_font=None):
    # The built-in defaults but for the computer playing Teal, and effects and music as asked;
    # `own_font` is named in VANTARO_SOUNDFONT, as a player with a font of their own does.
    workdir = game_directory("bench", settings_record(gold="Bench", teal="Computer",
                                                      sound_effects=sound, music=sound,
                                                      computer=True))
    rng = random.Random(7)
    result = {}
    env = game_environment(workdir)
    env.pop("VANTARO_SOUNDFONT", None)
    if own_font:
        env["VANTARO_SOUNDFONT"] = own_font
    proc, result["first_window_ms"] = start(session, [os.path.abspath(binary)], workdir, env)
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
        result["first_play_cpu_s"] = cpu_seconds(proc.pid)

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

        time.sleep(1.0)
        answer_vantaro(session, proc.pid, wid)
        clear_selection(session, proc.pid, wid, wx, top)
        answer_vantaro(session, proc.pid, wid)
        time.sleep(2.0)
        # A free-marble token left on the board sparkles on (13 pictures a second).
        result["idle_sparkling"] = 1 if moving_field_cells(session, proc.pid, wid) else 0
        (result["idle_cpu_pct"], result["idle_audio_pct"], result["idle_main_pct"],
         result["wakeups"]) = idle_figures(proc.pid, 10.0)
        result["idle_reader_pct"] = last_reader_pct[0]
        result["threads_idle"] = status_field(proc.pid, "Threads")
        result["rss_idle_kb"] = status_field(proc.pid, "VmRSS")

        # The same with a token sparkling in every run: the timed build's F12 lays one.
        answer_vantaro(session, proc.pid, wid)
        session.x.key("F12")
        time.sleep(1.0)
        if moving_field_cells(session, proc.pid, wid):
            (result["idle_token_pct"], result["idle_token_audio_pct"], result["idle_token_main_pct"],
             result["idle_token_wakeups"]) = idle_figures(proc.pid, 10.0)

        if account:
            selected = select_gold_marble(session, proc.pid, wid, wx, top)
            time.sleep(1.0)
            cpu, _, _, _ = idle_figures(proc.pid, 10.0)
            result["selected_idle_cpu_pct"] = cpu if selected else None

        result["peak_rss_kb"] = status_field(proc.pid, "VmHWM")
        result["music_disk_kb"] = (directory_bytes(renderings_directory(binary)) * (sound and not own_font) +
                                   directory_bytes(os.path.join(workdir, "cache"))) / 1024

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
    return subprocess.run(["import", "-window", str(wid), "-crop", "%dx%d+%d+%d" % (w, h, x, y), "-depth", "8",
                           "rgb:-"],
                          env=dict(os.environ, DISPLAY=session.display), capture_output=True,
                          timeout=30).stdout


def spinning_gutter_slot(session, pid, wid):
    """The slot of Gold's gutter whose selection cursor spins, or None."""
    height = [w for w in session.windows(pid) if w[0] == wid][0][4]
    y = 24 + (height - 254)
    a = window_region(session, wid, 13, y, 22, 170)
    time.sleep(0.13)
    b = window_region(session, wid, 13, y, 22, 170)
    row = 22 * 3
    for slot in range(10):
        part = slice(17 * slot * row, 17 * (slot + 1) * row)
        if a[part] != b[part]:
            return slot
    return None


def moving_field_cells(session, pid, wid):
    """The field cells (column, row) whose picture changes, most first: a selected marble's
    spinning cursor and, with Show Moves on, its destinations' rings, or a free-marble token's
    sparkle. Three later pictures are held against the first: the sparkle passes through the
    same letter on its way up and on its way down, so two pictures can look alike."""
    height = [w for w in session.windows(pid) if w[0] == wid][0][4]
    y = 24 + (height - 254)
    a = window_region(session, wid, 44, y, 405, 170)
    later = []
    for _ in range(3):
        time.sleep(0.13)
        later.append(window_region(session, wid, 44, y, 405, 170))
    if not a or any(len(a) != len(b) for b in later):
        return []
    row_bytes = 405 * 3
    changed = {}
    for b in later:
        for r in range(10):
            for c in range(15):
                count = 0
                for line in range(17 * r, 17 * (r + 1)):
                    at = line * row_bytes + 81 * c
                    count += sum(x != y for x, y in zip(a[at:at + 81], b[at:at + 81]))
                if count:
                    changed[(c, r)] = changed.get((c, r), 0) + count
    # Most changed first: a cursor bleeds into the cells beside its own.
    return sorted(changed, key=lambda cell: -changed[cell])


def clear_selection(session, pid, wid, wx, top):
    """Leaves no marble selected: each gutter slot twice, which selects and lets go of a marble
    there (and does nothing on an empty slot), which takes the selection off any field marble;
    then a press on the slot whose cursor still spins, should a pair have found it selected.
    Once every marble has left the gutter, a field marble may still be selected: a press on
    the cells that move (the marble itself lets it go; a destination makes the move, after
    which the computer plays) until none does."""
    for slot in range(10):
        for _ in range(2):
            session.x.click(wx + 22, top + 17 * slot + 35)
            time.sleep(0.15)
    for _ in range(3):
        answer_vantaro(session, pid, wid)
        slot = spinning_gutter_slot(session, pid, wid)
        if slot is None:
            break
        session.x.click(wx + 22, top + 17 * slot + 35)
        time.sleep(0.3)
    cells = None
    for _ in range(6):
        answer_vantaro(session, pid, wid)
        before, cells = cells, moving_field_cells(session, pid, wid)
        if not cells or cells == before:  # what still moves is a token's sparkle
            return
        column, row = cells[0]
        session.x.click(wx + 27 * column + 55, top + 17 * row + 35)
        time.sleep(3.0)  # a move and the computer's answer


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
        result["first_play_cpu_s"] = cpu_seconds(proc.pid)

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
        (result["idle_cpu_pct"], result["idle_audio_pct"], result["idle_main_pct"],
         result["wakeups"]) = idle_figures(proc.pid, 10.0)
        result["threads_idle"] = status_field(proc.pid, "Threads")
        result["rss_idle_kb"] = status_field(proc.pid, "VmRSS")
        result["peak_rss_kb"] = status_field(proc.pid, "VmHWM")
        result["exit_ms"] = exit_time(session, proc, "q", "Control_L")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    shutil.rmtree(home, ignore_errors=True)
    return result


# --- the session bus

class SessionBus:
    """A session bus of its own for one session, as a desktop gives its programs: without one,
    a GTK program starts one itself and falls back to software rendering, and a Qt program
    looks for the accessibility bus in vain. Services it knows of (dconf, the accessibility
    bus) are started when a program first asks for them."""

    def __init__(self):
        self.pid = None
        if shutil.which("dbus-daemon") is None:
            return
        out = subprocess.check_output(["dbus-daemon", "--session", "--fork", "--print-address=1",
                                       "--print-pid=1"], text=True).split()
        self.address, self.pid = out[0], int(out[1])

    def environment(self, env):
        if self.pid is not None:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return env

    def close(self):
        if self.pid is not None:
            try:
                os.kill(self.pid, 15)
            except OSError:
                pass


# --- the tables

# A player's own soundfont: the small one, named in VANTARO_SOUNDFONT.
SMALL_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"

# --- the floor: what waking up costs on this machine, whatever the program

FLOOR_MODES = [
    ("sleep_13", ["sleep", "75"]),
    ("sleep_43", ["sleep", "23"]),
    ("qt_timer", ["timer"]),
    ("qt_flush", ["flush"]),
]


def measure_floor(session, binary, seconds):
    result = {}
    for key, argv in FLOOR_MODES:
        env = dict(os.environ, DISPLAY=session.display, QT_QPA_PLATFORM="xcb")
        proc = subprocess.Popen([binary] + argv, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            time.sleep(2.0)
            result[key + "_pct"], _, _, result[key + "_wakeups"] = idle_figures(proc.pid, seconds)
        finally:
            proc.kill()
            proc.wait()
    return result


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

    # At the defaults the game hears its renderings; with a player's own font it synthesizes.
    own_font = SMALL_FONT if os.path.exists(SMALL_FONT) else None
    subjects = [("defaults", lambda s, run: measure_vantaro(s, args.binary, True, args.seconds, run == 0))]
    if own_font:
        subjects.append(("own font", lambda s, run: measure_vantaro(s, args.binary, True, args.seconds,
                                                                    False, own_font)))
    subjects.append(("sound off", lambda s, run: measure_vantaro(s, args.binary, False, args.seconds, False)))
    if peer:
        subjects.append(("peer", lambda s, run: measure_iagno(s, peer, args.seconds)))
    floor = os.path.join(os.path.dirname(os.path.abspath(args.binary)), "vantaro-waking-floor")
    if os.path.exists(floor):
        subjects.append(("floor", lambda s, run: measure_floor(s, floor, 10.0)))
    results = {name: [] for name, _ in subjects}
    wm = None
    for run in range(args.runs):
        order = subjects[run % len(subjects):] + subjects[:run % len(subjects)]
        for name, measure in order:
            session = Session(window_manager=True)
            bus = SessionBus()
            saved = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
            bus.environment(os.environ)
            try:
                wm = wm or (session.wm is not None)
                result = measure(session, run)
                # The idle figure apart for the runs with and without a sparkling token.
                if result.get("idle_sparkling") == 0:
                    result["idle_still_pct"] = result["idle_cpu_pct"]
                results[name].append(result)
            finally:
                bus.close()
                if saved is None:
                    os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
                else:
                    os.environ["DBUS_SESSION_BUS_ADDRESS"] = saved
                session.close()
            print("run %d: %s done: %s" % (run + 1, name, ", ".join(
                "%s=%.2f" % (k, v) for k, v in sorted(result.items())
                if isinstance(v, (int, float)) and not k.startswith("timed_"))),
                file=sys.stderr, flush=True)

    columns = [name for name, _ in subjects if name != "floor"]
    heads = {"defaults": "Vantaro, defaults (its renderings)",
             "own font": "Vantaro, a player's own font (%s)" % os.path.basename(SMALL_FONT),
             "sound off": "Vantaro, sound off", "peer": "iagno"}
    rows = [
        ("exec to the first window on screen", "first_window_ms", "%.0f ms", "at most 2/3 of the peer's"),
        ("resident memory after start-up", "rss_kb", None, "under 40 MB with music"),
        ("peak resident memory", "peak_rss_kb", None, "under 40 MB with music"),
        ("CPU from exec to 4 s after Play (the first track starting)", "first_play_cpu_s",
         "%.2f s", "as with sound off: no burst"),
        ("music on disk (renderings read, and the cache)", "music_disk_kb", None, "at most 20 MB"),
        ("threads", "threads_idle", "%d", "at most 6"),
        ("CPU while playing against the computer", "play_cpu_pct", "%.2f %%", "at most the peer's + 1 point"),
        ("idle CPU mid-game, nothing selected", "idle_cpu_pct", "%.2f %%", "0.5 % (sound off 0.2 %)"),
        ("of which the audio thread", "idle_audio_pct", "%.2f %%", ""),
        ("of which the main thread", "idle_main_pct", "%.2f %%", ""),
        ("of which the music's reader (decoding ahead)", "idle_reader_pct", "%.2f %%", ""),
        ("idle wakeups per second", "wakeups", "%.0f", ""),
        ("idle runs with a free-marble token sparkling", "idle_sparkling", "count", ""),
        ("the same, runs with nothing moving on the board", "idle_still_pct", "%.2f %%", ""),
        ("idle CPU with a free-marble token sparkling (laid by F12)", "idle_token_pct", "%.2f %%",
         "0.5 % (sound off 0.2 %)"),
        ("of which the audio thread", "idle_token_audio_pct", "%.2f %%", ""),
        ("of which the main thread", "idle_token_main_pct", "%.2f %%", ""),
        ("idle wakeups per second, a token sparkling", "idle_token_wakeups", "%.0f", ""),
        ("exit: confirmation to process gone", "exit_ms", "%.0f ms", "at most 60 ms"),
    ]
    print("%d runs of %.0f s of play each, Xvfb%s, a session bus, SDL's dummy audio driver%s:" % (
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
            if fmt == "count":
                marks = [r[key] for r in results[c] if key in r]
                cells.append("%d of %d" % (sum(marks), len(marks)) if marks else "–")
            elif v is None:
                cells.append("–")
            elif fmt is None:
                cells.append("%.1f MB" % (v / 1024))
            else:
                cells.append(fmt % v)
        if peer:
            a, b = values["defaults"], values["peer"]
            if fmt == "count" or a is None or b is None:
                cells.append("–")
            elif b == 0:
                cells.append("–" if a == 0 else "∞")
            else:
                cells.append("%.2f" % (a / b))
        print("| %s | %s | %s |" % (title, " | ".join(cells), goal))

    if results.get("floor"):
        print()
        print("The floor on this machine: what waking up costs any program (vantaro-waking-floor, "
              "medians of the runs):")
        print()
        print("| program | CPU | wakeups per second | beside it, Vantaro |")
        print("|---|---|---|---|")
        floors = [
            ("a thread that only sleeps and wakes, 13.3 times a second (75 ms)", "sleep_13",
             "", "", None),
            ("a thread that only sleeps and wakes, 43 times a second (23 ms, an audio buffer)",
             "sleep_43", "the audio thread, music playing", "defaults", "idle_token_audio_pct"),
            ("a Qt Widgets window with a 75 ms timer that does nothing", "qt_timer", "", "", None),
            ("the same timer writing a 9 x 11 rectangle into the window's backing store and "
             "flushing it", "qt_flush", "the main thread, a token sparkling", "sound off",
             "idle_token_main_pct"),
        ]
        for title, key, beside, column, theirs in floors:
            cpu = median(results["floor"], key + "_pct")
            wakeups = median(results["floor"], key + "_wakeups")
            game = median(results[column], theirs) if theirs else None
            print("| %s | %s | %s | %s |" % (
                title, "–" if cpu is None else "%.2f %%" % cpu,
                "–" if wakeups is None else "%.0f" % wakeups,
                "%s: %.2f %%" % (beside, game) if game is not None else ""))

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
    print("| CPU while idle with a marble selected (its cursor turning, and any token sparkling) | %s | at most 1 %% |" % (
        "%.2f %% of a core" % selected if selected is not None else "no selection found"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
