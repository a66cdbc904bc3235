#!/usr/bin/env python3
"""Soak test: the real game against the computer under Xvfb, driven for minutes by random
presses, releases, pointer movements and menu commands, answering every dialog.

Fails when the game crashes, when it stops answering for 30 s (a liveness probe opens the
Help menu and waits for it to show), or when its resident memory leaks: when the least it
holds in the last minute is more than 5 MB above the least it held in the second. The music is
on, as at the defaults, through the small soundfont; each track reads the instruments it plays
from it and lets them go when the next begins, so the memory still rises and falls a little from
track to track: only a floor that rises is a leak.
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import game_session  # noqa: E402
from game_session import CLIENT_HEIGHT, CLIENT_WIDTH, SLOW  # noqa: E402
from game_session import game_directory, settings_record  # noqa: E402

ANSWER_LIMIT = 30.0  # seconds the game may take to answer anything
RSS_GROWTH_LIMIT_KB = 5 * 1024
SMALL_SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# The menus' titles in the menu bar: File, Options, View, Game, Help.
GAME_MENU_X = 167
HELP_MENU_X = 213


def log(*args):
    print("soak:", *args, flush=True)


class Game:
    def __init__(self, binary, session, workdir):
        env = game_session.game_environment(workdir)
        # Through the large soundfont a track's instruments take 5 to 12 MB, different for each
        # track, which would hide a leak of that size; the small font's take about one.
        if os.path.isfile(SMALL_SOUNDFONT):
            env["VANTARO_SOUNDFONT"] = SMALL_SOUNDFONT
        self.session = session
        self.x = session.x
        self.proc, _ = game_session.start(session, [os.path.abspath(binary)], workdir, env,
                                          stderr=subprocess.PIPE, timeout=ANSWER_LIMIT)

    def alive(self):
        return self.proc.poll() is None

    def rss_kb(self):
        with open("/proc/%d/status" % self.proc.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def windows(self):
        """Visible windows of the game as (id, x, y, w, h)."""
        return self.session.windows(self.proc.pid)

    def click(self, x, y):
        self.x.click(x, y)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=300.0)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    for tool in ("Xvfb",):
        if shutil.which(tool) is None:
            log("missing", tool)
            return 1

    # Computer player on, music and effects on (SDL's dummy device), shortest animation waits.
    workdir = game_directory("soak", settings_record(gold="Soak", teal="Computer", music=True,
                                                     computer=True, pace=SLOW))
    session = game_session.Session()
    game = None
    failures = []
    try:
        game = Game(args.binary, session, workdir)
        main_window = wait_for_main_window(game)
        if main_window is None:
            failures.append("the main window never showed")
            return report(failures)
        wid, wx, wy, ww, wh = main_window
        log("main window %dx%d at %d,%d" % (ww, wh, wx, wy))
        menu_y = wy + 8
        client_top = wy + (wh - CLIENT_HEIGHT)

        start = time.monotonic()
        # The least resident memory of each minute after the first.
        floors = {}
        last_probe = 0.0
        actions = 0
        while time.monotonic() - start < args.seconds:
            if not game.alive():
                failures.append("the game ended with code %s" % game.proc.returncode)
                break
            elapsed = time.monotonic() - start
            minute = int(elapsed // 60.0)
            if minute >= 1:
                rss = game.rss_kb()
                floors[minute] = min(floors.get(minute, rss), rss)

            if elapsed - last_probe >= 10.0:
                if not probe(game, wid, wx, menu_y):
                    failures.append("the game did not answer within %d s (after %d actions)"
                                    % (ANSWER_LIMIT, actions))
                    break
                last_probe = time.monotonic() - start

            answer_dialogs(game, wid, rng)
            act(game, rng, wx, client_top, menu_y)
            actions += 1

        if not failures and len(floors) >= 2:
            first, last = floors[min(floors)], floors[max(floors)]
            log("least resident memory of each minute after the first: %s kB (%d actions)"
                % (", ".join(str(floors[m]) for m in sorted(floors)), actions))
            if last - first > RSS_GROWTH_LIMIT_KB:
                failures.append("resident memory's floor grew by %d kB" % (last - first))
        if not failures and not game.alive():
            failures.append("the game ended with code %s" % game.proc.returncode)
    except RuntimeError as error:
        failures.append(str(error))
    finally:
        if game is not None and game.alive():
            game.proc.send_signal(signal.SIGTERM)
            try:
                game.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.proc.kill()
        err = ""
        if game is not None and game.proc.stderr:
            err = game.proc.stderr.read().decode(errors="replace")
        session.close()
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
        big = [w for w in wins if w[3] == CLIENT_WIDTH]
        if big and len(wins) >= 2:
            break
        time.sleep(0.2)
    else:
        return None
    main_window = big[0]
    # Return plays (the welcome dialog's default), then closes the opening roll.
    for _ in range(2):
        game.x.key("Return")
        time.sleep(1.5)
    return main_window


def dialogs(game, main_id):
    return game_session.dialogs(game.session, game.proc.pid, main_id)


def answer_dialogs(game, main_id, rng):
    for _ in range(6):
        if not dialogs(game, main_id):
            return
        # Esc and Enter never leave the game: Esc answers a question with its second answer,
        # Enter chooses the right-hand button, which holds the focus.
        game.x.key(rng.choice(["Escape", "Return"]))
        time.sleep(0.3)


def probe(game, main_id, wx, menu_y):
    """The game answers when its Help menu opens on a click within the answer limit."""
    deadline = time.monotonic() + ANSWER_LIMIT
    while time.monotonic() < deadline:
        if not game.alive():
            return False
        if dialogs(game, main_id):
            game.x.key("Escape")
            time.sleep(0.3)
            continue
        game.click(wx + HELP_MENU_X, menu_y)
        t0 = time.monotonic()
        while time.monotonic() - t0 < 2.0 and time.monotonic() < deadline:
            if len(game.windows()) >= 2:
                game.x.key("Escape")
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
    (GAME_MENU_X, ["u"]),    # Game > Undo Move
    (GAME_MENU_X, ["h"]),    # Game > Hint
    (GAME_MENU_X, ["s", "c"]),  # Game > Computer Strength > Classic
    (GAME_MENU_X, ["s", "s"]),  # ... Strong
    (GAME_MENU_X, ["s", "e"]),  # ... Expert
    (HELP_MENU_X, ["h"]),    # Help > How To Play...
    (HELP_MENU_X, ["a"]),    # Help > About ...
]


def act(game, rng, wx, top, menu_y):
    r = rng.random()
    if r < 0.55:
        # A press somewhere on the board, maybe a drag, then the release.
        x, y = wx + rng.randrange(0, CLIENT_WIDTH), top + rng.randrange(0, CLIENT_HEIGHT)
        game.x.move(x, y)
        game.x.button(True)
        for _ in range(rng.randrange(0, 3)):
            game.x.move(wx + rng.randrange(-20, CLIENT_WIDTH + 20),
                        top + rng.randrange(-20, CLIENT_HEIGHT + 20))
        if rng.random() < 0.7:
            game.x.move(x, y)
        game.x.button(False)
    elif r < 0.8:
        game.x.move(wx + rng.randrange(0, CLIENT_WIDTH), top + rng.randrange(0, CLIENT_HEIGHT))
    elif r < 0.86 or rng.random() < 0.5:
        # New Game, the options and the Game menu more often than the help.
        title, keys = rng.choice(MENU[:12])
        game.click(wx + title, menu_y)
        time.sleep(0.15)
        for k in keys:
            game.x.key(k)
            time.sleep(0.1)
    else:
        title, keys = rng.choice(MENU[12:])
        game.click(wx + title, menu_y)
        time.sleep(0.15)
        for k in keys:
            game.x.key(k)
    time.sleep(rng.choice([0.02, 0.05, 0.1, 0.2]))


if __name__ == "__main__":
    sys.exit(main())
