#!/usr/bin/env python3
"""Builds the .deb, checks what it declares and that apt can install it here, unpacks it into a
scratch root, validates its desktop entry and metainfo, and starts the installed game through
its launcher under Xvfb, on a German desktop: the welcome dialog must show, the player's
working directory must be made with the help texts and music linked in, and the game must
speak German. Where the directory cannot be made, the launcher shows why in the game's error
box and ends with 1.

Usage: package_test.py BUILD_DIR LANGUAGE...   (the game's languages, as the build lists them)
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import game_session  # noqa: E402

DEPENDS = ["libqt6widgets6", "libsdl2-2.0-0", "libfluidsynth3", "libvorbisfile3", "timgm6mb-soundfont",
           "fonts-dejavu-extra", "qt6-wayland"]
CONTENTS = [
    "usr/bin/vantaro", "usr/libexec/vantaro/vantaro", "usr/share/vantaro/help.txt",
    "usr/share/vantaro/VantMusic1.mid", "usr/share/vantaro/VantMusic8.mid",
    "usr/share/vantaro/music/VantMusic1.ogg", "usr/share/vantaro/music/VantMusic8.ogg",
    "usr/share/applications/io.vantaro.Vantaro.desktop",
    "usr/share/metainfo/io.vantaro.Vantaro.metainfo.xml",
    "usr/share/icons/hicolor/48x48/apps/vantaro.png",
    "usr/share/icons/hicolor/256x256/apps/vantaro.png",
]


class Failed(Exception):
    pass


def run(*argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, **kwargs)


def contents(languages):
    """Every file the package must hold: the fixed ones, and each language's help and catalogue."""
    files = list(CONTENTS)
    for language in languages:
        files += ["usr/share/vantaro/help.%s.txt" % language,
                  "usr/share/vantaro/translations/vantaro_%s.qm" % language]
    return files


def check_package(build, work, languages):
    run("cpack", "-G", "DEB", "-B", os.path.join(work, "pkg"), cwd=build, check=True)
    deb = glob.glob(os.path.join(work, "pkg", "*.deb"))[0]
    print("package:", os.path.basename(deb))
    info = run("dpkg-deb", "--info", deb, check=True).stdout
    depends = next((line for line in info.splitlines() if "Depends:" in line), "")
    for dep in DEPENDS:
        if dep not in depends:
            raise Failed("Depends lacks %s\n%s" % (dep, info))
    recommends = next((line for line in info.splitlines() if "Recommends:" in line), "")
    if "fluid-soundfont-gm" not in recommends:
        raise Failed("does not recommend the large soundfont\n%s" % info)
    if "qt6-translations-l10n" not in recommends:
        raise Failed("Recommends lacks Qt's own translations\n" + info)
    if run("apt-get", "install", "--simulate", "-qq", deb).returncode != 0:
        raise Failed("apt cannot install the package")
    # Without what it recommends it still installs: the small soundfont is enough.
    if run("apt-get", "install", "--simulate", "-qq", "--no-install-recommends", deb).returncode != 0:
        raise Failed("apt cannot install the package without its recommendations")
    root = os.path.join(work, "root")
    run("dpkg-deb", "-x", deb, root, check=True)
    for f in contents(languages):
        if not os.path.lexists(os.path.join(root, f)):
            raise Failed("the package lacks /" + f)
    for argv in (["desktop-file-validate",
                  os.path.join(root, "usr/share/applications/io.vantaro.Vantaro.desktop")],
                 ["appstreamcli", "validate", "--no-net",
                  os.path.join(root, "usr/share/metainfo/io.vantaro.Vantaro.metainfo.xml")]):
        checked = run(*argv)
        if checked.returncode != 0:
            raise Failed("%s:\n%s%s" % (argv[0], checked.stdout, checked.stderr))
    return root


def wait(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return condition()


def stop(proc):
    if proc.poll() is None:
        proc.kill()
    proc.wait()


def check_start(session, root, work):
    home = os.path.join(work, "home")
    os.makedirs(home)
    # On a German desktop: the installed game finds its catalogue, so its first start keeps
    # the German default names.
    env = dict(os.environ, HOME=home, XDG_DATA_HOME="", SDL_AUDIODRIVER="dummy", LC_ALL="",
               LANGUAGE="", LANG="de_DE.UTF-8")
    proc, _ = game_session.start(session, [os.path.join(root, "usr/bin/vantaro")], work, env)
    try:
        if not wait(lambda: len(session.windows(proc.pid)) >= 2, 20):
            raise Failed("the installed game showed no welcome dialog")
    finally:
        stop(proc)
    player = os.path.join(home, ".local", "share", "vantaro")
    if not (os.path.islink(os.path.join(player, "help.txt"))
            and os.path.islink(os.path.join(player, "VantMusic3.mid"))):
        raise Failed("the launcher did not link the data into " + player)
    if not os.path.exists(os.path.join(player, "settings.stg")):
        raise Failed("the game did not start in " + player)
    if not os.path.islink(os.path.join(player, "help.de.txt")):
        raise Failed("the launcher did not link the German help into " + player)
    with open(os.path.join(player, "settings.stg"), "rb") as settings:
        if b"Spieler 1" not in settings.read():
            raise Failed("the game did not start in German")
    print("the installed game started from its launcher in", player, "in German")


def check_error_box(session, root, work):
    plain = os.path.join(work, "plainfile")
    open(plain, "w").close()
    env = dict(os.environ, XDG_DATA_HOME=plain, SDL_AUDIODRIVER="dummy",
               DISPLAY=session.display)
    env.pop("QT_QPA_PLATFORM", None)
    # The launcher shows the box through a game of its own, which it waits for.
    proc = subprocess.Popen([os.path.join(root, "usr/bin/vantaro")], cwd=work, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait(lambda: session.x.windows_named("Vantaro"), 30):
            raise Failed("no error box when the directory cannot be made")
        box = session.x.windows_named("Vantaro")[0]
        session.x.focus(box)
        session.x.key("Return")
        if not wait(lambda: proc.poll() is not None, 5):
            owner = session.x.pid_of(box)
            if owner:
                os.kill(owner, 9)
            raise Failed("the error box did not close on Return")
    finally:
        stop(proc)
    if proc.returncode != 1:
        raise Failed("the launcher ended with %s, not 1" % proc.returncode)
    print("the launcher showed its reason in the game's error box and ended with 1")


def main():
    build = sys.argv[1]
    work = tempfile.mkdtemp(prefix="vantaro-package-")
    session = None
    try:
        root = check_package(build, work, sys.argv[2:])
        session = game_session.Session()
        check_start(session, root, work)
        check_error_box(session, root, work)
    except (Failed, subprocess.CalledProcessError, RuntimeError) as error:
        print("FAIL:", error)
        return 1
    finally:
        if session is not None:
            session.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
