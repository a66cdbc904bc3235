"""The real game under a display of its own, for the scripts that run it as a player would:
the soak test, the package test and the desktop benchmark. (The end-to-end test is C++: it
compares the screen with pictures the game's own drawing code makes.)

- Session: a fresh Xvfb (its number from -displayfd), optionally with a window manager, and
  X: its windows by process, keys, clicks and pointer moves through Xlib and XTest, so no
  tool process stands between a poll or a key and its time.
- settings_record: the 62 bytes of settings.stg, field by field.
- game_directory, game_environment: a scratch working directory with the help text and the
  music linked in, and a configuration of its own.
- start: the program started on the session; answers it and the time to its first window.
- dialogs: the game's dialogs among its windows.
"""
import ctypes
import ctypes.util
import os
import shutil
import struct
import subprocess
import tempfile
import time

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(SOURCE, "data")
CLIENT_WIDTH, CLIENT_HEIGHT = 489, 254  # the main window's picture

# The record's pace codes: 1 "Fast Computer", 2 "Medium Computer", 3 "Slow Computer" (whose
# animation waits are the shortest).
FAST, MEDIUM, SLOW = 1, 2, 3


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


class XSetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("cursor", ctypes.c_ulong)]


class XImage(ctypes.Structure):  # its leading fields
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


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
        lib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        lib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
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
        lib.XCreateWindow.restype = ctypes.c_ulong
        lib.XCreateWindow.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
            ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_uint, ctypes.c_void_p,
            ctypes.c_ulong, ctypes.POINTER(XSetWindowAttributes)]
        lib.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XGetImage.restype = ctypes.POINTER(XImage)
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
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

    def pid_of(self, window):
        return self._cardinal(window, self.pid_atom)

    def windows_named(self, caption):
        """The viewable top-level windows whose caption is exactly `caption`, of any process."""
        found = []
        level = self._children(self.root)
        for _ in range(3):
            below = []
            for window in level:
                name = ctypes.c_char_p()
                if self.lib.XFetchName(self.dpy, window, ctypes.byref(name)) and name.value:
                    title = name.value.decode(errors="replace")
                    self.lib.XFree(name)
                    attributes = XWindowAttributes()
                    if (title == caption and self.lib.XGetWindowAttributes(
                            self.dpy, window, ctypes.byref(attributes))
                            and attributes.map_state == IS_VIEWABLE):
                        found.append(window)
                    continue
                below += self._children(window)
            level = below
        return found

    def focus(self, window):
        self.lib.XSetInputFocus(self.dpy, window, 2, 0)  # RevertToParent, CurrentTime
        self.lib.XSync(self.dpy, 0)

    def cover(self, x, y, width, height, colour=0xFF00FF):
        """Puts a window of one colour over that part of the screen, above everything and
        unmanaged; answers it, for uncover."""
        attributes = XSetWindowAttributes(background_pixel=colour, override_redirect=1)
        window = self.lib.XCreateWindow(self.dpy, self.root, x, y, width, height, 0, 0, 1, None,
                                        (1 << 1) | (1 << 9), ctypes.byref(attributes))
        self.lib.XMapRaised(self.dpy, window)
        self.lib.XSync(self.dpy, 0)
        return window

    def uncover(self, window):
        self.lib.XDestroyWindow(self.dpy, window)
        self.lib.XSync(self.dpy, 0)

    def pixels(self, x, y, width, height):
        """What the screen shows there, as 32-bit pixels row by row (bytes)."""
        image = self.lib.XGetImage(self.dpy, self.root, x, y, width, height, 0xFFFFFFFF, 2)
        if not image:
            return b""
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        self.lib.XFree(image.contents.data)
        self.lib.XFree(image)
        return data

    def key(self, name, modifier=None):
        codes = [self.lib.XKeysymToKeycode(self.dpy, self.lib.XStringToKeysym(n.encode()))
                 for n in ([modifier] if modifier else []) + [name]]
        for i, code in enumerate(codes):
            self.tst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
            if i < len(codes) - 1:
                # Qt learns of a held Alt from the keyboard's state, which the server tells a
                # moment after the press: a key pressed at once would come without it.
                self.lib.XSync(self.dpy, 0)
                time.sleep(0.02)
        for code in reversed(codes):
            self.tst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.lib.XSync(self.dpy, 0)

    def move(self, x, y):
        self.tst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.lib.XSync(self.dpy, 0)

    def button(self, down):
        """Presses (down true) or releases the left button where the pointer is."""
        self.tst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self.lib.XSync(self.dpy, 0)

    def click(self, x, y):
        self.tst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.tst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.tst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.lib.XSync(self.dpy, 0)


class Session:
    """A fresh X server (with a window manager when one is asked for and installed), torn down
    afterwards."""

    def __init__(self, window_manager=False):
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
        if window_manager and shutil.which("openbox"):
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


def settings_record(gold="Player 1", teal="Player 2", sound_effects=True, music=True,
                    show_moves=True, computer=False, shuffle=True, pace=MEDIUM, sinkholes=15):
    """settings.stg: the marker 123, the options as 32-bit little-endian integers, then the two
    15-byte names. The defaults are the game's own."""
    block = struct.pack("<8i", 123, int(sound_effects), int(music), int(show_moves), int(computer),
                        int(shuffle), pace, sinkholes)
    names = gold.encode().ljust(15, b"\0")[:15] + teal.encode().ljust(15, b"\0")[:15]
    return block + names


def game_directory(prefix, settings=None, zoom=1):
    """A fresh working directory for the game, with the help text and the eight tracks linked
    in and, when given, the settings record written; beside them a configuration directory of
    its own (game_environment) whose preferences show the Classic picture at `zoom`, so that the
    main window's client area is the picture's own size. The caller removes it."""
    directory = tempfile.mkdtemp(prefix="vantaro-%s-" % prefix)
    for name in os.listdir(DATA):
        if name.endswith(".mid") or name == "help.txt":
            os.symlink(os.path.join(DATA, name), os.path.join(directory, name))
    if settings is not None:
        with open(os.path.join(directory, "settings.stg"), "wb") as f:
            f.write(settings)
    preferences = os.path.join(directory, "config", "vantaro")
    os.makedirs(preferences)
    with open(os.path.join(preferences, "preferences.conf"), "w") as f:
        f.write("[window]\nzoom=%d\nlook=0\n" % zoom)
    return directory


def game_environment(directory, env=None):
    """The environment to run the game in from a game_directory: its own configuration,
    cache, state and data directories (so no kept game of another run is offered) and SDL's
    dummy audio driver."""
    return dict(os.environ if env is None else env, XDG_CONFIG_HOME=os.path.join(directory, "config"),
                XDG_CACHE_HOME=os.path.join(directory, "cache"),
                XDG_STATE_HOME=os.path.join(directory, "state"),
                XDG_DATA_HOME=os.path.join(directory, "data"), SDL_AUDIODRIVER="dummy")


def start(session, argv, cwd, env=None, stderr=subprocess.DEVNULL, timeout=30):
    """Starts the program on the session's display; answers the process and the milliseconds
    to its first window on the screen."""
    env = dict(os.environ if env is None else env, DISPLAY=session.display)
    env.pop("QT_QPA_PLATFORM", None)
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=stderr)
    while not session.x.windows_of(proc.pid):
        if proc.poll() is not None or time.monotonic() - t0 > timeout:
            raise RuntimeError("%s showed no window" % argv[0])
        time.sleep(0.001)
    return proc, (time.monotonic() - t0) * 1000


def main_window(session, pid):
    """The game's main window as (id, x, y, width, height), or None."""
    found = [w for w in session.windows(pid) if w[3] == CLIENT_WIDTH]
    return found[0] if found else None


def dialogs(session, pid, main_id):
    """The game's dialogs: its windows but the main window and popup menus, which sit right
    under the menu bar and are low."""
    return [w for w in session.windows(pid) if w[0] != main_id and w[4] > 60]
