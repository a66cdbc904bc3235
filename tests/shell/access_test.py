#!/usr/bin/python3
"""The real game as assistive technology and a keyboard-only player meet it: under Xvfb, on a
session bus of its own (the script starts one) with the AT-SPI registry, read with pyatspi,
played with keys alone (XTest).

  tree: the dialogs' fields named by their labels and their pictures by what they show, in
        the templates' order; the main window a named frame; the board a table of 10 rows and
        17 columns whose cells say what is on them at the start and after a move made by keys;
        the status strip's text after a roll; each announcement shown once as it happens; the
        focus following the keyboard cursor.
  game: a whole game against the Expert computer by keys alone, ending in the game-over
        question, answered "Quit" by keys; with fifty sinkholes (games are shortest so), none
        of which any cell or announcement gives away before it swallows a marble. All through
        it the window answers within 100 ms (a rare call held back by a busy machine aside): a
        second client (extents) asks for its extents every 50 ms, and its board is covered and
        uncovered during the computer's turns.
  orca: the real screen reader listening: for each key a blind player uses, from the
        welcome dialog to a move on the board, what it must say (and, for the cursor's moves
        over the board, must not: another cell's words), in English or (--language) another
        of the game's languages; then (unless --keys-only) a whole game against the
        computer, every announcement spoken once.
"""
import argparse
import collections
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import game_session  # noqa: E402
from game_session import SLOW, game_directory, settings_record  # noqa: E402

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi
except (ImportError, ValueError) as missing:
    print("access: pyatspi is needed (scripts/deps.sh --test installs it):", missing)
    sys.exit(1)

LIMIT = 30.0  # seconds anything may take
LATENCY = 100  # milliseconds the window may take to answer while the game goes on
SANITIZED_LATENCY = 250  # the same for the game built with the sanitizers
# Everything a cell may say: what is on it, "selected", "possible move"; never a sinkhole.
CELL_WORDS = {"Gold marble", "Teal marble", "free-marble token", "empty",
              "Gold marble, selected", "Teal marble, selected", "empty, possible move",
              "free-marble token, possible move"}
failures = []


def log(*args):
    print("access:", *args, flush=True)


def check(condition, what):
    if not condition:
        failures.append(what)
        log("FAILED:", what)
    return condition


def wait_for(what, probe, limit=LIMIT):
    """Polls `probe` until it answers something true; that answer, or None after `limit`."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        try:
            answer = probe()
        except GLib.Error:
            answer = None  # an object went away while it was read
        if answer:
            return answer
        pump(0.02)
    check(False, "waited in vain: " + what)
    return None


def pump(seconds):
    """Lets the events that came meanwhile reach their listeners."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.005)


def descendants(node, role=None, limit=400):
    """Every node under `node` (breadth first), or those of that role name."""
    found, level = [], [node]
    while level and len(found) < limit:
        below = []
        for n in level:
            try:
                children = [n.getChildAtIndex(i) for i in range(n.childCount)]
            except GLib.Error:
                continue  # it went away while it was read
            for child in children:
                try:
                    name = child.getRoleName() if child is not None else None
                except GLib.Error:
                    continue
                if name is None:
                    continue
                if role is None or name == role:
                    found.append(child)
                # The board's 170 cells are read through the table, not walked.
                if name != "table":
                    below.append(child)
        level = below
    return found


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


class Game:
    def __init__(self, binary, session, settings, strength=0, env=None):
        self.session = session
        self.x = session.x
        self.statuses = []  # (time, text) as read
        self.workdir = game_directory("access", settings)
        with open(os.path.join(self.workdir, "config", "vantaro", "preferences.conf"), "a") as f:
            f.write("[computer]\nstrength=%d\n" % strength)
        env = game_session.game_environment(self.workdir, env)
        # No screen reader turns the bus on here; the game is told to serve it anyway.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # Under the leak checker: whole stacks, so that the one leak of Qt's accessibility
        # bridge is told from the game's own (tests/lsan.supp names it by a frame that the
        # fast unwinding never reaches). Without the sanitizers the option is not read.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                     "fast_unwind_on_malloc=0"]))
        pyatspi.Registry.getDesktop(0)  # starts the accessibility bus before the game looks
        # What the game says on its error output (a sanitizer's report) is shown on a failure.
        self.errors = open(os.path.join(self.workdir, "stderr.txt"), "w+b")
        self.proc, _ = game_session.start(session, [os.path.abspath(binary)], self.workdir, env,
                                          stderr=self.errors, timeout=LIMIT)
        self.app = wait_for("the game on the accessibility bus", self.find_app)
        if self.app is None:
            raise RuntimeError("the game never showed up on the accessibility bus")
        # Every read asks the game itself: nothing is answered from a cache of old events.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.proc.pid:
                return app
        return None

    def key(self, name, modifier=None, pause=0.03):
        self.x.key(name, modifier)
        pump(pause)

    def top_levels(self, role):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)
                if self.app.getChildAtIndex(i) is not None
                and self.app.getChildAtIndex(i).getRoleName() == role]

    def dialog(self):
        """The open dialog on the accessibility bus, or None."""
        dialogs = [d for d in self.top_levels("dialog")
                   if d.getState().contains(pyatspi.STATE_SHOWING)]
        return dialogs[-1] if dialogs else None

    def dialog_window_open(self):
        main = game_session.main_window(self.session, self.proc.pid)
        return bool(game_session.dialogs(self.session, self.proc.pid, main[0] if main else 0))

    def part(self, role):
        found = descendants(self.top_levels("frame")[0], role) if self.top_levels("frame") else []
        return found[0] if found else None

    def status(self):
        bar = self.part("status bar")
        text = text_of(bar) if bar is not None else None
        if text and (not self.statuses or self.statuses[-1][1] != text):
            self.statuses.append((time.monotonic(), text))
        return text

    def status_at(self, when):
        """The status as last read before that time (for the logs)."""
        before = [text for at, text in self.statuses if at <= when]
        return before[-1] if before else None

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if failures:
            self.errors.seek(0)
            said = self.errors.read().decode(errors="replace")
            if said:
                log("the game's error output:\n" + said[-20000:])
        self.errors.close()
        shutil.rmtree(self.workdir, ignore_errors=True)


class Heard:
    """What a screen reader would be told: the notifications that show, and the focus."""

    def __init__(self):
        self.said = []
        self.focused = []
        self._listener = Atspi.EventListener.new(self._event)
        self._listener.register("object:state-changed:showing")
        self._listener.register("object:state-changed:focused")

    def _event(self, event):
        try:
            role = event.source.get_role_name()
            if event.type == "object:state-changed:showing" and event.detail1 == 1 \
                    and role == "notification":
                self.said.append(event.source.get_name())
            elif event.type == "object:state-changed:focused" and event.detail1 == 1 \
                    and role == "table cell":
                self.focused.append((event.source.get_name(), event.source.get_description()))
        except GLib.Error:
            pass

    def close(self):
        self._listener.deregister("object:state-changed:showing")
        self._listener.deregister("object:state-changed:focused")


def named_children(dialog):
    return [(c.getRoleName(), c.name) for c in
            (dialog.getChildAtIndex(i) for i in range(dialog.childCount)) if c is not None]


ROWS, COLUMNS = 10, 17


def cell(table, row, column):
    """The board's cell: its children are the cells, row by row."""
    return table.getChildAtIndex(row * COLUMNS + column)


def board(table):
    return [[cell(table, r, c).name for c in range(COLUMNS)] for r in range(ROWS)]


DIALOG = "a dialog is open"


def wait_for_gold(game, or_dialog=False, words=None):
    """The status once Gold is to move with the game at rest (no dialog open); with
    `or_dialog`, None once a dialog is open (the game-over question may come during the
    computer's turn). The window answers while the game waits, so the status is read mid-turn
    too: Gold's spent dice before the turn passes, or the dice still rolling in, are no rest.
    `words`: the status's language (English unless told)."""
    words = words or (lambda context, text: text)
    to_move = words("BoardWords", "%s to move.") % "Goldie"
    no_dice = words("BoardWords", "No dice rolled yet.")
    spent = re.escape(words("BoardWords", "Dice %d (used) and %d (used).")).replace("%d", r"\d")

    def ready():
        if game.dialog_window_open():
            return DIALOG if or_dialog else None
        text = game.status()
        return text if text and to_move in text and no_dice not in text \
            and not re.search(spent, text) else None
    found = wait_for("Gold to move", ready)
    if found is None:
        log("the status was last %r" % (game.statuses[-1:],))
    return None if found == DIALOG else found


@contextlib.contextmanager
def playing(binary, sinkholes, strength=0, window_manager=False, env=None):
    """Goldie against the computer at that strength (0 Classic, 1 Strong, 2 Expert), without
    sound, at the shortest waits: the session, the game and what a screen reader hears of it,
    all torn down afterwards."""
    session = game_session.Session(window_manager=window_manager)
    game = heard = None
    try:
        game = Game(binary, session, settings_record(
            gold="Goldie", teal="Computer", sound_effects=False, music=False, computer=True,
            pace=SLOW, sinkholes=sinkholes), strength=strength, env=env)
        heard = Heard()
        yield session, game, heard
    finally:
        if heard:
            heard.close()
        if game:
            game.close()
        session.close()


def tree(binary):
    with playing(binary, sinkholes=0) as (session, game, heard):

        welcome = wait_for("the welcome dialog", game.dialog)
        # In the template's order; the fields named by the pictures beside them.
        check(named_children(welcome) == [
            ("push button", "Play"), ("push button", "Options"), ("push button", "How To Play"),
            ("push button", "Exit"), ("image", "Vantaro"),
            ("label", "Welcome To Vantaro.\nPlease type the players' names."),
            ("check box", "Computer Player"), ("panel", "Names"),
            ("label", "Vantaro 1.0 - marbles, dice and hidden sinkholes.\n"
                      "Made by the Vantaro team.")],
            "the welcome dialog reads %r" % named_children(welcome))
        # The group holds what its frame holds.
        names = [c for c in descendants(welcome, "panel") if c.name == "Names"]
        check(names and named_children(names[0]) == [
            ("text", "Gold marble"), ("text", "Teal marble"), ("image", "Gold marble"),
            ("image", "Teal marble")], "the Names group holds %r"
              % (named_children(names[0]) if names else None))
        fields = descendants(welcome, "text")
        check([text_of(f) for f in fields] == ["Goldie", "Computer"],
              "the name fields hold %r" % [text_of(f) for f in fields])

        # Options, by keys: Tab to its button, Space.
        game.key("Tab")
        game.key("space")
        options = wait_for("the options dialog",
                           lambda: game.dialog() if game.dialog() and
                           game.dialog().name == "Vantaro Options" else None)
        if options is not None:
            children = named_children(options)
            check(("text", "Number Of Sinkholes") in children,
                  "the sinkhole field is named by its label: %r" % children)
            check([c.name for c in descendants(options, "radio button")] ==
                  ["Fast Computer", "Medium Computer", "Slow Computer"], "the pace buttons")
            game.key("Escape")
        wait_for("the welcome dialog again",
                 lambda: game.dialog() if game.dialog() and game.dialog().name == "Vantaro"
                 else None)
        game.key("Tab", "Shift_L")
        game.key("space")  # "Play"

        # The opening roll: its dice named by what they show.
        roll = wait_for("the roll dialog", lambda: game.dialog() if game.dialog() and any(
            role == "image" for role, _ in named_children(game.dialog())) else None)
        if roll is not None:
            dice = [name for role, name in named_children(roll) if role == "image"]
            check(len(dice) == 2 and all(re.fullmatch(r"Die showing [1-6]", d) for d in dice),
                  "the roll's dice are named %r" % dice)
        game.key("Return")

        status = wait_for_gold(game)
        frame = game.top_levels("frame")
        check(len(frame) == 1 and frame[0].name == "Vantaro", "the main window is the frame "
              "'Vantaro': %r" % [(f.getRoleName(), f.name) for f in frame])
        table = game.part("table")
        if not check(table is not None, "the board is a table"):
            return
        check(table.childCount == ROWS * COLUMNS, "the table has %d cells" % table.childCount)
        # Each cell says where it is, in the game's own words.
        places = [cell(table, r, c).description for r, c in ((0, 0), (0, 1), (4, 15), (9, 16))]
        check(places == ["gold gutter, row 1", "column 1, row 1", "column 15, row 5",
                         "teal gutter, row 10"], "the cells' places: %r" % places)
        start = board(table)
        check(all(row[0] == "Gold marble" for row in start), "Gold's gutter is full")
        teal = sum(row.count("Teal marble") for row in start)
        check(teal == 10, "ten teal marbles, %d" % teal)
        check(all(cell in ("empty", "Teal marble") for row in start for cell in row[1:]),
              "nothing else on the board: %r" % start)

        # The status after the roll; the roll was announced with the same dice.
        match = re.fullmatch(r"Goldie \(gold\): score 0, 10 marbles left\. Computer \(teal, the "
                             r"computer\): score \d+, \d+ marbles? left\. Goldie to move\. "
                             r"Dice ([1-6]) and ([1-6])\.", status or "")
        if check(match is not None, "the status reads %r" % status):
            rolled = "Goldie (gold) rolls %s and %s." % match.groups()
            pump(0.2)
            check(rolled in heard.said, "%r was announced: %r" % (rolled, heard.said))

        # A move by keys: Tab to the first marble that can move, Space, Tab to its first
        # destination, Space.
        heard.said.clear()
        game.key("Tab")
        game.key("space")
        pump(0.3)
        now = board(table)
        selected = [(r, c) for r in range(10) for c in range(17) if now[r][c].endswith("selected")]
        possible = [(r, c) for r in range(10) for c in range(17)
                    if now[r][c].endswith("possible move")]
        check(len(selected) == 1 and selected[0][1] == 0, "one gutter marble selected: %r"
              % selected)
        check(possible and all(r == selected[0][0] for r, _ in possible),
              "its possible moves are in its row: %r" % possible)
        check(heard.focused and heard.focused[-1][0] in ("Gold marble", "Gold marble, selected"),
              "the focus follows the cursor: %r" % heard.focused[-3:])
        game.key("Tab")
        game.key("space")
        after = wait_for("the move", lambda: (lambda s: s if s and "(used)" in s or
                                              "Computer to move" in (s or "") else None)(
            game.status()))
        row, column = selected[0][0], possible[0][1]
        moved = "Goldie moves from the gold gutter, row %d, to column %d, row %d." % (
            row + 1, column, row + 1)
        pump(0.3)
        # Space on the marble said what it took; Space on the destination, the move.
        check(len(heard.said) >= 2 and heard.said[0].startswith("Gold marble at gold gutter")
              and heard.said[0].endswith((" possible moves.", " possible move."))
              and heard.said[1] == moved,
              "the selection, then the move, were announced: %r" % heard.said)
        check(heard.said.count(moved) == 1, "and only once")
        if after and "Goldie to move" in after:
            now = board(table)
            check(now[row][0] == "empty" and now[row][column] == "Gold marble",
                  "the board after the move: %r" % now[row])
        # The menus still open from the keyboard, on the board's window once it is active.
        main = game_session.main_window(session, game.proc.pid)
        if main:
            game.x.focus(main[0])
            pump(0.2)
        game.key("f", "Alt_L")
        menu = wait_for("the File menu", lambda: [m for m in descendants(game.top_levels(
            "frame")[0], "popup menu") if m.getState().contains(pyatspi.STATE_SHOWING)])
        if menu:
            items = [c.name for c in descendants(menu[0], "menu item")]
            check(items == ["New Game", "Exit", "Open Record...", "Save Record As..."],
                  "the File menu shows %r" % items)
        game.key("Escape")
        log("status:", game.status())
        log("heard:", heard.said)


def play_to_the_end(play, heard, limit=600, between=None, started=False):
    """Plays Gold by keys from the welcome dialog (or, `started`, from a game going on) to the
    game-over question, which it answers: the question's dialog on the bus, or None.
    `between(status)` is called after each move."""
    t0 = time.monotonic()
    if not started:
        wait_for("the welcome dialog", play.dialog)
        play.key("Return")  # "Play"
        wait_for("the roll dialog", lambda: play.dialog_window_open() and play.dialog())
        play.key("Return")  # "OK"
    bursts = 0
    table = None
    while time.monotonic() - t0 < limit:
        if play.proc.poll() is not None:
            check(False, "the game ended before its question")
            return None
        if play.dialog_window_open():
            box = wait_for("the dialog on the bus", play.dialog)
            labels = [text_of(c) or c.name for c in descendants(box, "label")] if box else []
            if any("has won the game" in (text or "") for text in labels):
                log("%d moves by keys, %.0f s" % (bursts, time.monotonic() - t0))
                return box
            play.key("Return")  # "OK" to "no moves" or "no place for the free marble"
            wait_for("the message to go", lambda: not play.dialog_window_open())
            continue
        status = wait_for_gold(play, or_dialog=True)
        if status is None:
            continue
        # What the cells say never gives a sinkhole away.
        if table is None:
            table = play.part("table")
        odd = {cell for row in board(table) for cell in row} - CELL_WORDS
        check(not odd, "cells read only what is on them: %r" % odd)
        for name in ("Tab", "space", "Tab", "space"):
            play.key(name, pause=0.01)
        bursts += 1
        if between:
            between(status)
        # Nothing more until this move was made: a move always changes the status.
        wait_for("the move of burst %d" % bursts,
                 lambda: play.dialog_window_open() or play.proc.poll() is not None or
                 (play.status() or status) != status)
    check(False, "the game-over question came")
    return None


def quit_by_keys(play, question):
    buttons = [c.name for c in descendants(question, "push button")]
    check(buttons == ["New Game", "Quit"], "its buttons, in the template's order: %r" % buttons)
    # "Quit" by keys: Shift+Tab from "New Game", which has the focus, then Space. A window
    # manager gives the dialog the keyboard a moment after it shows.
    def focused(name):
        def probe():
            buttons = descendants(question, "push button")
            return any(b.name == name and b.getState().contains(pyatspi.STATE_FOCUSED)
                       for b in buttons)
        return probe
    wait_for("New Game to have the focus", focused("New Game"))
    play.key("Tab", "Shift_L")
    wait_for("Quit to have the focus", focused("Quit"))
    play.key("space")
    try:
        code = play.proc.wait(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        code = None
    check(code == 0, "Quit ends the program with 0 (%r)" % code)


def extents(pid, limit):
    """The prober: asks the game's main window for its extents every 50 ms until its input
    closes, then prints how many calls it made and the slowest, in milliseconds."""
    import select
    deadline = time.monotonic() + LIMIT
    frame = None
    while frame is None and time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                app.set_cache_mask(Atspi.Cache.NONE)
                frames = [app.getChildAtIndex(k) for k in range(app.childCount)]
                frame = next((f for f in frames if f is not None and
                              f.getRoleName() == "frame"), None)
        if frame is None:
            time.sleep(0.05)
    calls, slowest, when, late = 0, 0.0, 0.0, 0
    if frame is not None:
        component = frame.queryComponent()
        while not select.select([sys.stdin], [], [], 0.05)[0]:
            start = time.monotonic()
            try:
                component.getExtents(pyatspi.DESKTOP_COORDS)
            except GLib.Error:
                break  # the game is gone
            took = (time.monotonic() - start) * 1000
            late += took > limit
            if took > slowest:
                slowest, when = took, start
            calls += 1
    print("%d %.1f %.3f %d" % (calls, slowest, when, late), flush=True)
    return 0


class Exposer:
    """Covers Gold's gutter with a window of its own during the computer's turn and times
    how long the game takes to paint it again once it is uncovered."""

    def __init__(self, session, play):
        self.session, self.play = session, play
        self.times = []

    def __call__(self, status):
        main = game_session.main_window(self.session, self.play.proc.pid)
        if not main or len(self.times) >= 5:
            return
        # The computer's turn, if this move ended Gold's (the status is read as the game goes).
        deadline = time.monotonic() + 1.5
        while "Computer to move" not in (self.play.status() or ""):
            if time.monotonic() > deadline or self.play.dialog_window_open():
                return
            pump(0.02)
        _, x, y, width, height = main
        # Gold's gutter: nothing in it changes while the computer plays.
        area = (x + 13, y + height - game_session.CLIENT_HEIGHT + 31, 24, 170)
        before = self.session.x.pixels(*area)
        cover = self.session.x.cover(*area)
        time.sleep(0.05)
        covered = self.session.x.pixels(*area)
        self.session.x.uncover(cover)
        if not check(covered != before, "the cover shows"):
            return
        start = time.monotonic()
        while self.session.x.pixels(*area) != before and time.monotonic() - start < 5:
            time.sleep(0.002)
        self.times.append((time.monotonic() - start) * 1000)


def game(binary):
    """A whole game against the Expert at the shortest waits, by keys alone, while a second
    client asks the window for its extents every 50 ms and Gold's gutter is covered and
    uncovered during the computer's turns: no call and no repaint may take longer than
    LATENCY. The end is announced, no sinkhole is named before it swallows, and the
    question's "Quit" ends the program."""
    with playing(binary, sinkholes=50, strength=2) as (session, play, heard):
        limit = latency_limit(binary)
        prober = subprocess.Popen([sys.executable, os.path.abspath(__file__), binary, "extents",
                                   "--pid", str(play.proc.pid), "--limit", str(limit)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        exposer = Exposer(session, play)
        start = time.monotonic()
        question = play_to_the_end(play, heard, between=exposer)
        prober.stdin.close()
        calls, slowest, when, late = prober.stdout.read().split()
        prober.wait()
        log("%s calls for the extents, %s slower than %d ms, the slowest %s ms (%.1f s into the"
            " game, during %r); repaints after an expose: %s ms" % (
                calls, late, limit, slowest, float(when) - start, play.status_at(float(when)),
                " ".join("%.0f" % t for t in exposer.times)))
        check(int(calls) > 100, "the prober made %s calls" % calls)
        # A game that stops answering while the computer plays is late for seconds at every
        # turn: dozens of calls. A busy machine (this one runs other tests' builds too) may
        # hold back a call or two now and then, never for that long.
        check(int(late) <= max(2, int(calls) // 100) and float(slowest) <= 8 * limit,
              "%s calls for the extents took longer than %d ms, the slowest %s ms"
              % (late, limit, slowest))
        check(exposer.times, "the board was uncovered during the computer's turn")
        check(all(t <= limit for t in exposer.times),
              "an expose was painted within %d ms: %r" % (limit, exposer.times))
        if question is None:
            return
        pump(0.3)
        check(heard.said and "has won the game." in heard.said[-1],
              "the end was announced: %r" % heard.said[-3:])
        sinkholes = [said for said in heard.said if "sinkhole" in said]
        check(all(said.endswith("The marble falls into a sinkhole and is lost.")
                  for said in sinkholes), "a sinkhole is named only when it swallows: %r"
              % sinkholes)
        log("the last words: %r" % heard.said[-3:])
        quit_by_keys(play, question)


def latency_limit(binary):
    """How long the window may take to answer, in milliseconds: 100, and more where the game
    runs under the sanitizers, whose unoptimised code draws several times slower."""
    with open(binary, "rb") as f:
        sanitized = b"__asan_init" in f.read()
    return SANITIZED_LATENCY if sanitized else LATENCY


class ScreenReader:
    """The real screen reader, speaking through a speech server whose only voice is its
    dummy module, with settings of its own; what it speaks is read from its debug log."""

    # Runs the screen reader's own program, with its log written line by line and no refusal
    # to start beside another screen reader of the same user (tests may run side by side). The
    # refusal is patched in the program's own globals: what run_path returns is only a copy.
    LAUNCHER = ("import builtins, runpy, sys\n"
                "opened = builtins.open\n"
                "def line_buffered(name, mode='r', *args, **kwargs):\n"
                "    if name == sys.argv[-1] and 'w' in mode:\n"
                "        return opened(name, mode, 1, encoding='utf-8')\n"
                "    return opened(name, mode, *args, **kwargs)\n"
                "builtins.open = line_buffered\n"
                "program = runpy.run_path('/usr/bin/orca', run_name='screen_reader')\n"
                "program['main'].__globals__['otherOrcas'] = lambda: []\n"
                "sys.argv[1:] = ['--user-prefs', sys.argv[1], '--debug-file', sys.argv[-1]]\n"
                "sys.exit(program['main']())\n")

    def __init__(self, session, home, language="en"):
        self.home = home
        self.log_path = os.path.join(home, "speech.log")
        prefs = os.path.join(home, "prefs")
        speechd = os.path.join(home, "config", "speech-dispatcher")
        os.makedirs(prefs)
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        env = dict(os.environ, DISPLAY=session.display, XDG_CONFIG_HOME=os.path.join(
            home, "config"), XDG_DATA_HOME=os.path.join(home, "data"), HOME=home)
        if language != "en":
            env["LANGUAGE"] = language  # the screen reader's own words in the player's language
        self.errors = open(os.path.join(home, "stderr.txt"), "w+b")
        self.proc = subprocess.Popen([sys.executable, "-c", self.LAUNCHER, prefs, self.log_path],
                                     env=env, stdout=self.errors, stderr=self.errors)
        self.read_at = 0

    def spoken_for(self, press, silent=False):
        """What is spoken for one key: `press` presses it; then what is said until the reader
        has been quiet for a while (`silent`: what is said within a while, if anything)."""
        before = len(self.spoken())
        press()
        if silent:
            pump(1.5)
            return self.spoken()[before:]
        if not wait_for("something to be spoken", lambda: len(self.spoken()) > before):
            return []
        count, since = len(self.spoken()), time.monotonic()
        while time.monotonic() - since < 0.7:
            pump(0.05)
            if len(self.spoken()) != count:
                count, since = len(self.spoken()), time.monotonic()
        return self.spoken()[before:]

    def spoken(self):
        """Everything spoken so far, utterance by utterance."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return re.findall(r"SPEECH OUTPUT: '(.*)'(?:\{.*\})?$", text, re.M)

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if failures:
            self.errors.seek(0)
            said = self.errors.read().decode(errors="replace")
            if said:
                log("the screen reader's error output:\n" + said[-5000:])
            try:
                with open(self.log_path, encoding="utf-8", errors="replace") as f:
                    log("its log ends:\n" + f.read()[-3000:])
            except FileNotFoundError:
                log("it wrote no log")
        self.errors.close()


class Catalogue:
    """The game's texts in one language, from its translation catalogue (English: the texts as
    the source has them)."""

    def __init__(self, language):
        self.texts = {}
        if language == "en":
            return
        import xml.etree.ElementTree as ElementTree
        path = os.path.join(game_session.SOURCE, "src", "shell", "translations",
                            "vantaro_%s.ts" % language)
        for context in ElementTree.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.text:
                    self.texts[(context.findtext("name"), message.findtext("source"))] = \
                        translation.text

    def __call__(self, context, text):
        return self.texts.get((context, text), text)


def each_key_spoken(play, heard, reader, words):
    """What the screen reader says for each key a blind player uses, from the welcome dialog to
    a move on the board: each group's title with its first control, the opening roll's dice and
    winner, one cell and its place for each move of the cursor (never another cell's words),
    nothing at the board's edge, the selection and its drop, one column number where the
    player asks where the cursor is, and the cell again after a menu."""
    def key(name, modifier=None, silent=False):
        return reader.spoken_for(lambda: play.key(name, modifier), silent=silent)

    def says(utterances, *texts):
        return all(any(text in u for u in utterances) for text in texts)

    wait_for("the welcome dialog to be spoken",
             lambda: says(reader.spoken(), words("WelcomeDialog", "Play")))
    for _ in range(3):
        key("Tab")  # Options, How To Play, Exit
    said = key("Tab")
    check(says(said, words("WelcomeDialog", "Names"), words("ImageNames", "Gold marble")),
          "the Names group with its first field: %r" % said)
    for _ in range(3):
        key("Tab", "Shift_L")  # Exit, How To Play, Options
    key("space")
    key("Tab")  # Cancel
    said = key("Tab")
    check(says(said, words("OptionsDialog", "General"), words("OptionsDialog", "Sound Effects")),
          "the General group with its first box: %r" % said)
    key("Tab")  # Music
    key("Tab")  # Show Moves
    said = key("Tab")
    check(says(said, words("OptionsDialog", "Animation Speed"),
               words("OptionsDialog", "Slow Computer")),
          "the Animation Speed group with its chosen button: %r" % said)
    key("Escape")
    key("Tab", "Shift_L")  # Play
    said = key("space")
    roll = play.dialog()
    dice = [int(re.search(r"\d", c.name).group()) for c in descendants(roll, "image")] \
        if roll else []
    if check(len(dice) == 2, "the roll shows two dice: %r" % dice):
        # The computer under its own name acts with the language's article ("Der Computer").
        computer = words("BoardWords", "Computer") \
            if words("PlayerNames", "Computer") == "Computer" else "Computer"
        rolled = [words("RollDialog", "%s rolls %d.") % (name, die)
                  for name, die in zip(("Goldie", computer), dice)]
        won = words("RollDialog", "%s has won the roll.") % (
            "Goldie" if dice[0] > dice[1] else computer)
        check(says(said, *rolled, won), "the roll's dice and winner: %r" % said)
    play.key("Return")
    if wait_for_gold(play, words=words) is None:
        return

    table = play.part("table")
    announced = lambda u: any(text in u for text in heard.said)

    def moved(name, modifier=None, to=None, what=None):
        """The key moves the cursor (to that cell, if given): its words and its place are spoken
        once, and no other cell's. The cell landed on, as (row, column, place)."""
        focused = len(heard.focused)
        said = [u.rstrip(".") for u in key(name, modifier) if not announced(u)]
        wait_for("the cursor to move", lambda: len(heard.focused) > focused)
        if len(heard.focused) <= focused:
            return None
        words_, place = heard.focused[-1]
        if to is not None:
            check(place == cell(table, *to).description, "%s lands on %r, not %r" % (
                what or name, cell(table, *to).description, place))
        others = {n for line in board(table) for n in line} - {words_}
        check(said.count(place) == 1 and words_ in said and not others & set(said),
              "%s speaks %r at %r once, and no other cell: %r" % (what or name, words_, place,
                                                                  said))
        return place

    moved("Down", to=(0, 0), what="the first arrow")  # shows the cursor where it is
    moved("Down", to=(1, 0))
    moved("Right", to=(1, 1))
    moved("Up", to=(0, 1))
    moved("Left", to=(0, 0))
    focused = len(heard.focused)
    said = [u for u in key("Left", silent=True) if not announced(u)]
    check(not said and len(heard.focused) == focused, "the edge says nothing: %r" % said)
    moved("Down", to=(1, 0))
    moved("Right", to=(1, 1))
    place = moved("Tab", what="Tab to the next marble")
    if place is None:
        return
    # From row 2's first field column, the next marble that can move is in a gutter below.
    check(re.findall(r"\d+", place)[-1] != "2", "Tab went to another row: %r" % place)
    for name in ("space", "Escape"):
        made = len(heard.said)
        said = key(name)
        told = heard.said[made:]
        check(told and place in told[-1] and says(said, told[-1]),
              "%s is told at %r and spoken: %r, %r" % (name, place, told, said))
    said = [u for u in key("KP_Enter") if not announced(u)]
    numbers = set(re.findall(r"\d+", " ".join(said)))
    check(says(said, place) and numbers <= set(re.findall(r"\d+", place)),
          "Where Am I tells the place %r, with no other number: %r" % (place, said))
    game_menu = words("Menu", "&Game")
    key(game_menu[game_menu.index("&") + 1].lower(), "Alt_L")
    key("Escape")  # the menu bar still has the keyboard
    words_ = heard.focused[-1][0]
    said = [u.rstrip(".") for u in key("Escape") if not announced(u)]
    check(said.count(place) == 1 and words_ in said,
          "after the menu, the cell %r at %r again: %r" % (words_, place, said))
    log("each key spoken, the last cell %r at %r" % (words_, place))


def orca(binary, language="en", keys_only=False):
    """The real screen reader listening: what it says for each key a blind player uses, then
    (unless `keys_only`) a whole game against the computer, each announcement spoken once."""
    home = tempfile.mkdtemp(prefix="vantaro-reader-")
    reader = None
    env = dict(os.environ)
    if language != "en":
        # (A plain locale, C or POSIX, would keep the game in English.)
        env.update(LANGUAGE=language, LC_ALL=language + ".UTF-8")
    try:
        with playing(binary, sinkholes=50, window_manager=True, env=env) as (
                session, play, heard):
            reader = ScreenReader(session, home, language)
            # A machine busy with other tests can be slow to start it.
            if not wait_for("the screen reader to speak", lambda: reader.spoken(),
                            limit=3 * LIMIT):
                return
            each_key_spoken(play, heard, reader, Catalogue(language))
            if keys_only or failures:
                return
            question = play_to_the_end(play, heard, started=True)
            # What was announced last has had time to be spoken once the question is read.
            # A machine busy with other tests can hold the screen reader back a long while.
            if not wait_for("the question to be spoken", lambda: any(
                    "Do you want to play again?" in said for said in reader.spoken()),
                    limit=3 * LIMIT):
                log("the last words spoken: %r" % reader.spoken()[-5:])
            spoken = reader.spoken()
            said = collections.Counter(heard.said)
            heard_said = collections.Counter(s[len("notification "):] for s in spoken
                                             if s.startswith("notification "))
            check(len(heard.said) > 10, "a game of %d announcements" % len(heard.said))
            wrong = {text: (times, heard_said[text]) for text, times in said.items()
                     if heard_said[text] != times}
            check(not wrong, "each announcement spoken as often as made (made, spoken): %r"
                  % wrong)
            check(not set(heard_said) - set(said),
                  "nothing spoken as a notification that was not announced: %r"
                  % (set(heard_said) - set(said)))
            log("%d announcements, each spoken once" % len(heard.said))
            # The question's "Quit" is the game test's; here the game is simply ended.
    finally:
        if reader:
            reader.close()
        shutil.rmtree(home, ignore_errors=True)


def review(binary):
    """Game › Replay's Review as a screen reader meets it: the turns as a table with its
    headings, the first marked turn chosen and said in full below it, the keys moving through
    the rows."""
    with playing(binary, sinkholes=0) as (session, game, heard):
        wait_for("the welcome dialog", game.dialog)
        game.key("Return")  # Play
        wait_for("the roll dialog", lambda: game.dialog() if game.dialog() and any(
            role == "image" for role, _ in named_children(game.dialog())) else None)
        game.key("Return")
        wait_for_gold(game)
        games = os.path.join(game.workdir, "data", "vantaro", "games")
        os.makedirs(games, exist_ok=True)
        shutil.copy(os.path.join(game_session.SOURCE, "tests", "record", "games", "seed54.vrec"),
                    games)
        main = game_session.main_window(session, game.proc.pid)
        if main:
            game.x.focus(main[0])
            pump(0.2)
        game.key("g", "Alt_L")
        wait_for("the Game menu", lambda: [m for m in descendants(game.top_levels(
            "frame")[0], "popup menu") if m.getState().contains(pyatspi.STATE_SHOWING)])
        game.key("r")  # Replay, then its Review button
        wait_for("the replay", lambda: game.dialog() if game.dialog() and
                 game.dialog().name == "Replay" else None)
        game.key("v", "Alt_L")
        dialog = wait_for("the review", lambda: game.dialog() if game.dialog() and
                          game.dialog().name == "Review" else None)
        if not check(dialog is not None, "Replay's Review opens its window"):
            return

        # The rows reach the bus one by one: the table is read once all 42 turns are there.
        def filled():
            tables = descendants(dialog, "table")
            return tables[0] if tables and tables[0].queryTable().nRows == 42 else None
        table = wait_for("the review's 42 turns in its table", filled)
        if not check(table is not None, "the review shows a table of the game's 42 turns"):
            return
        check(table.name == "Turns and chances", "the table is named %r" % table.name)
        t = table.queryTable()
        check(t.nColumns == 7, "the table has %d columns" % t.nColumns)
        check([t.getColumnDescription(c) for c in range(t.nColumns)] ==
              ["Turn", "Player", "Dice", "Gold's chance", "Points lost", "Played", "Best turn"],
              "the headings")

        def chosen():
            return [r for r in range(t.nRows)
                    if t.getAccessibleAt(r, 0).getState().contains(pyatspi.STATE_SELECTED)]

        def said():
            labels = [c for role, c in named_children(dialog) if role == "label"]
            return labels[-1] if labels else ""
        rows = wait_for("a turn chosen", chosen)
        if check(rows is not None, "a turn is chosen"):
            first = rows[0]
            cells = [t.getAccessibleAt(first, c).name for c in range(t.nColumns)]
            check(cells[6].startswith("from "), "the chosen turn names the best one: %r" % cells)
            check(said().startswith("Turn %s, %s, %s: " % tuple(cells[:3])),
                  "the chosen turn is said below the table: %r" % said())
            game.key("Down")
            check(wait_for("the next turn chosen", lambda: chosen() == [first + 1]) is not None,
                  "Down chooses the next turn")
            check(said().startswith("Turn %d, " % (first + 2)), "and says it: %r" % said())
        game.key("Escape")
        check(wait_for("back in the replay", lambda: game.dialog() is not None and
                       game.dialog().name == "Replay") is not None, "Esc closes the review")
        game.key("Escape")


def history(binary):
    """View › Move History as a screen reader meets it: a window of its own whose list, named
    by its caption, holds the turns in the words they were announced in and has the keyboard
    on the latest; Esc closes it and the board has the keyboard again. Then Game › Replay's
    Home and End go to the first and the last move."""
    with playing(binary, sinkholes=0) as (session, game, heard):
        wait_for("the welcome dialog", game.dialog)
        game.key("Return")  # Play
        wait_for("the roll dialog", lambda: game.dialog() if game.dialog() and any(
            role == "image" for role, _ in named_children(game.dialog())) else None)
        game.key("Return")
        wait_for_gold(game)
        pump(0.3)
        told = list(heard.said)  # the opening turns, the computer's too if it began
        main = game_session.main_window(session, game.proc.pid)
        if main:
            game.x.focus(main[0])
            pump(0.2)
        game.key("v", "Alt_L")
        wait_for("the View menu", lambda: [m for m in descendants(game.top_levels(
            "frame")[0], "popup menu") if m.getState().contains(pyatspi.STATE_SHOWING)])
        game.key("h")  # Move History

        def lists():
            for i in range(game.app.childCount):
                window = game.app.getChildAtIndex(i)
                if window is None or window.name != "Move History":
                    continue
                if not window.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                found = descendants(window, "list")
                if found:
                    return found[0]
            return None
        listed = wait_for("the move history's list", lists)
        if not check(listed is not None, "Move History opens a window with a list"):
            return
        check(listed.name == "Move History", "the list is named %r" % listed.name)
        items = [listed.getChildAtIndex(i).name for i in range(listed.childCount)]
        check(told and items == told, "it lists the turns as they were told: %r, heard %r"
              % (items, told))
        focused = wait_for("the latest turn focused", lambda: [
            i for i in range(listed.childCount)
            if listed.getChildAtIndex(i).getState().contains(pyatspi.STATE_FOCUSED)] or None)
        check(focused == [listed.childCount - 1], "the latest turn has the keyboard: %r"
              % focused)
        game.key("Escape")
        check(wait_for("the move history closed", lambda: lists() is None) is not None,
              "Esc closes it")
        frame = game.top_levels("frame")[0]
        check(wait_for("the board's window active", lambda: frame.getState().contains(
            pyatspi.STATE_ACTIVE) or None) is not None, "and the board's window is active again")

        games = os.path.join(game.workdir, "data", "vantaro", "games")
        os.makedirs(games, exist_ok=True)
        shutil.copy(os.path.join(game_session.SOURCE, "tests", "record", "games", "seed54.vrec"),
                    games)
        game.key("g", "Alt_L")
        wait_for("the Game menu", lambda: [m for m in descendants(game.top_levels(
            "frame")[0], "popup menu") if m.getState().contains(pyatspi.STATE_SHOWING)])
        game.key("r")  # Replay
        dialog = wait_for("the replay", lambda: game.dialog() if game.dialog() and
                          game.dialog().name == "Replay" else None)
        if not check(dialog is not None, "Game › Replay opens"):
            return

        def move():
            for _, text in named_children(dialog):
                found = re.search(r"Move (\d+) of (\d+)\.", text or "")
                if found:
                    return int(found.group(1)), int(found.group(2))
            return None
        game.key("End")
        last = wait_for("the last move", lambda: (lambda m: m if m and m[0] == m[1] and m[0] > 0
                                                   else None)(move()))
        check(last is not None, "End goes to the last move: %r" % (move(),))
        game.key("Home")
        check(wait_for("the first step", lambda: (lambda m: m if m and m[0] == 0 else None)(
            move())) is not None, "Home goes back to the start: %r" % (move(),))
        game.key("Escape")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("case",
                        choices=("tree", "game", "orca", "extents", "review", "history"))
    parser.add_argument("--pid", type=int)
    parser.add_argument("--limit", type=float, default=LATENCY)
    parser.add_argument("--language", default="en")
    parser.add_argument("--keys-only", action="store_true")
    args = parser.parse_args()
    if os.environ.get("VANTARO_ACCESS_BUS") != "1":
        # A session bus of its own, and a runtime directory of its own, where the accessibility
        # bus puts its socket: tests that run side by side never share either.
        if shutil.which("dbus-run-session") is None:
            log("dbus-run-session is needed (scripts/deps.sh --test installs it)")
            return 1
        runtime = tempfile.mkdtemp(prefix="vantaro-access-runtime-")
        try:
            env = dict(os.environ, VANTARO_ACCESS_BUS="1", XDG_RUNTIME_DIR=runtime)
            env.pop("DISPLAY", None)
            env.pop("AT_SPI_BUS_ADDRESS", None)
            return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
        finally:
            shutil.rmtree(runtime, ignore_errors=True)
    Atspi.set_timeout(int(LIMIT * 1000), int(LIMIT * 1000))
    if args.case == "extents":
        return extents(args.pid, args.limit)
    if args.case == "orca":
        orca(args.binary, args.language, args.keys_only)
    else:
        {"tree": tree, "game": game, "review": review, "history": history}[args.case](args.binary)
    for failure in failures:
        log("failed:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
