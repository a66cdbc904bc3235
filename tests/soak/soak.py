#!/usr/bin/env python3
"""Soak test: the real game against the computer under Xvfb, driven for minutes by random
presses, releases, pointer movements and menu commands, answering every dialog.

Fails when the game crashes, when it stops answering for 30 s (a liveness probe opens the
Help menu and waits for it to show), or when its resident memory grows by more than 5 MB
after the first minute.
"""
import argparse
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

ANSWER_LIMIT = 30.0  # seconds the game may take to answer anything
RSS_GROWTH_LIMIT_KB = 5 * 1024
HELP_MENU_X = 162  # the Help menu's title in the menu bar, after File, Options and View


def log(*args):
    print("soak:", *args, flush=True)


class Display:
    def __init__(self):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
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
        self.name = ":" + number.decode().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


class Game:
    def __init__(self, binary, display, workdir):
        # Preferences of its own: never the ones of the person running the soak.
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
                   XDG_CONFIG_HOME=os.path.join(workdir, "config"))
        env.pop("QT_QPA_PLATFORM", None)
        self.display = display
        self.proc = subprocess.Popen([os.path.abspath(binary)], cwd=workdir, env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def alive(self):
        return self.proc.poll() is None

    def rss_kb(self):
        with open("/proc/%d/status" % self.proc.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def xdo(self, *args):
        out = subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=self.display),
                             capture_output=True, text=True, timeout=ANSWER_LIMIT)
        return out.stdout

    def windows(self):
        """Visible windows of the game as (id, x, y, w, h)."""
        ids = self.xdo("search", "--onlyvisible", "--pid", self.proc.pid).split()
        found = []
        for wid in ids:
            geo = self.xdo("getwindowgeometry", "--shell", wid)
            values = dict(line.split("=", 1) for line in geo.split() if "=" in line)
            try:
                found.append((wid, int(values["X"]), int(values["Y"]),
                              int(values["WIDTH"]), int(values["HEIGHT"])))
            except KeyError:
                pass
        return found


def write_settings(path):
    # Computer player on, music off (no device here anyway), shortest animation waits.
    block = struct.pack("<8i", 123, 1, 0, 1, 1, 1, 3, 15)
    names = b"Soak".ljust(15, b"\0") + b"Computer".ljust(15, b"\0")
    with open(path, "wb") as f:
        f.write(block + names)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=300.0)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            log("missing", tool)
            return 1

    workdir = tempfile.mkdtemp(prefix="vantaro-soak-")
    write_settings(os.path.join(workdir, "settings.stg"))
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    for name in os.listdir(data):
        if name.endswith(".mid") or name == "help.txt":
            os.symlink(os.path.abspath(os.path.join(data, name)), os.path.join(workdir, name))

    display = Display()
    game = Game(args.binary, display.name, workdir)
    failures = []
    try:
        main_window = wait_for_main_window(game)
        if main_window is None:
            failures.append("the main window never showed")
            return report(failures)
        wid, wx, wy, ww, wh = main_window
        log("main window %dx%d at %d,%d" % (ww, wh, wx, wy))
        menu_y = wy + 8
        client_top = wy + (wh - 254)

        start = time.monotonic()
        rss_after_first_minute = None
        peak_after = 0
        last_probe = 0.0
        actions = 0
        while time.monotonic() - start < args.seconds:
            if not game.alive():
                failures.append("the game ended with code %s" % game.proc.returncode)
                break
            elapsed = time.monotonic() - start
            if rss_after_first_minute is None and elapsed >= min(60.0, args.seconds / 5):
                rss_after_first_minute = game.rss_kb()
                log("resident memory after the first minute: %d kB" % rss_after_first_minute)
            elif rss_after_first_minute is not None:
                peak_after = max(peak_after, game.rss_kb())

            if elapsed - last_probe >= 10.0:
                if not probe(game, wid, wx, menu_y):
                    failures.append("the game did not answer within %d s (after %d actions)"
                                    % (ANSWER_LIMIT, actions))
                    break
                last_probe = time.monotonic() - start

            answer_dialogs(game, wid, rng)
            act(game, rng, wx, client_top, menu_y)
            actions += 1

        if not failures and rss_after_first_minute is not None:
            growth = peak_after - rss_after_first_minute
            log("resident memory grew by %d kB after the first minute (%d actions)" % (growth, actions))
            if growth > RSS_GROWTH_LIMIT_KB:
                failures.append("resident memory grew by %d kB" % growth)
        if not failures and not game.alive():
            failures.append("the game ended with code %s" % game.proc.returncode)
    finally:
        if game.alive():
            game.proc.send_signal(signal.SIGTERM)
            try:
                game.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.proc.kill()
        err = game.proc.stderr.read().decode(errors="replace") if game.proc.stderr else ""
        display.close()
        shutil.rmtree(workdir, ignore_errors=True)
        if failures and err:
            log("game's standard error:\n" + err[-4000:])
    return report(failures)


def report(failures):
    for f in failures:
        log("FAILED:", f)
    if not failures:
        log("1 passed, 0 failed")
    else:
        log("0 passed, 1 failed")
    return 1 if failures else 0


def wait_for_main_window(game):
    """Starts a game: Play in the welcome dialog, OK in the opening roll."""
    deadline = time.monotonic() + ANSWER_LIMIT
    while time.monotonic() < deadline:
        wins = game.windows()
        big = [w for w in wins if w[3] == 489]
        if big and len(wins) >= 2:
            break
        time.sleep(0.2)
    else:
        return None
    main_window = big[0]
    # Return plays (the welcome dialog's default), then closes the opening roll.
    for _ in range(2):
        game.xdo("key", "Return")
        time.sleep(1.5)
    return main_window


def dialogs(game, main_id):
    # A dialog is any other visible window of the game that is not a popup menu. Popup menus
    # sit right under the menu bar; dialogs are placed in the middle of the screen.
    return [w for w in game.windows() if w[0] != main_id and w[4] > 60]


def answer_dialogs(game, main_id, rng):
    for _ in range(6):
        if not dialogs(game, main_id):
            return
        # Esc and Enter never leave the game: Esc answers a question with its second answer,
        # Enter chooses the right-hand button, which holds the focus.
        game.xdo("key", rng.choice(["Escape", "Return"]))
        time.sleep(0.3)


def probe(game, main_id, wx, menu_y):
    """The game answers when its Help menu opens on a click within the answer limit."""
    deadline = time.monotonic() + ANSWER_LIMIT
    while time.monotonic() < deadline:
        if not game.alive():
            return False
        if dialogs(game, main_id):
            game.xdo("key", "Escape")
            time.sleep(0.3)
            continue
        game.xdo("mousemove", wx + HELP_MENU_X, menu_y, "click", "1")
        t0 = time.monotonic()
        while time.monotonic() - t0 < 2.0 and time.monotonic() < deadline:
            if len(game.windows()) >= 2:
                game.xdo("key", "Escape")
                time.sleep(0.2)
                return True
            time.sleep(0.1)
    return False


MENU = [
    (20, ["n"]),             # File > New Game
    (68, ["a", "f"]),        # Options > Animation > Fast Computer
    (68, ["a", "m"]),        # ... Medium Computer
    (68, ["a", "s"]),        # ... Slow Computer
    (68, ["s"]),             # Options > Sound Effects
    (68, ["m"]),             # Options > Music
    (68, ["v"]),             # Options > Show Moves
    (HELP_MENU_X, ["h"]),    # Help > How To Play...
    (HELP_MENU_X, ["a"]),    # Help > About ...
]


def act(game, rng, wx, top, menu_y):
    r = rng.random()
    if r < 0.55:
        # A press somewhere on the board, maybe a drag, then the release.
        x, y = wx + rng.randrange(0, 489), top + rng.randrange(0, 254)
        cmd = ["mousemove", x, y, "mousedown", "1"]
        for _ in range(rng.randrange(0, 3)):
            cmd += ["mousemove", wx + rng.randrange(-20, 509), top + rng.randrange(-20, 274)]
        if rng.random() < 0.7:
            cmd += ["mousemove", x, y]
        cmd += ["mouseup", "1"]
        game.xdo(*cmd)
    elif r < 0.8:
        game.xdo("mousemove", wx + rng.randrange(0, 489), top + rng.randrange(0, 254))
    elif r < 0.86 or rng.random() < 0.5:
        # New Game and the options more often than the help.
        title, keys = rng.choice(MENU[:7])
        game.xdo("mousemove", wx + title, menu_y, "click", "1")
        time.sleep(0.15)
        for k in keys:
            game.xdo("key", k)
            time.sleep(0.1)
    else:
        title, keys = rng.choice(MENU[7:])
        game.xdo("mousemove", wx + title, menu_y, "click", "1")
        time.sleep(0.15)
        for k in keys:
            game.xdo("key", k)
    time.sleep(rng.choice([0.02, 0.05, 0.1, 0.2]))


if __name__ == "__main__":
    sys.exit(main())
