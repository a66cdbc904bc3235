#!/usr/bin/env bash
# Builds the .deb, checks what it declares and that apt can install it here, unpacks it into
# a scratch root, validates its desktop entry and metainfo, and starts the installed game
# through its launcher under Xvfb: the welcome dialog must show and the player's working
# directory must be made with the help text and music linked in. Where the launcher cannot
# make that directory, the game's own error box must say so, and the launcher end with 1.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'kill $xvfb_pid $game_pid 2>/dev/null || true; rm -rf "$work"' EXIT
xvfb_pid=""
game_pid=""

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/*.deb)"
echo "package: $(basename "$deb")"

info="$(dpkg-deb --info "$deb")"
for dep in libqt6widgets6 libsdl2-mixer timgm6mb-soundfont fonts-dejavu-extra qt6-wayland; do
  grep -q "Depends:.*$dep" <<<"$info" || { echo "FAIL: Depends lacks $dep"; echo "$info"; exit 1; }
done
apt-get install --simulate -qq "$deb" >/dev/null || { echo "FAIL: apt cannot install the package"; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/vantaro usr/libexec/vantaro/vantaro usr/share/vantaro/help.txt \
         usr/share/vantaro/VantMusic1.mid usr/share/vantaro/VantMusic8.mid \
         usr/share/applications/io.vantaro.Vantaro.desktop \
         usr/share/metainfo/io.vantaro.Vantaro.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/vantaro.png usr/share/icons/hicolor/256x256/apps/vantaro.png; do
  [ -e "$root/$f" ] || { echo "FAIL: the package lacks /$f"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/io.vantaro.Vantaro.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.vantaro.Vantaro.metainfo.xml" >/dev/null

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display <&"$fd"
export DISPLAY=":$display"
home="$work/home"
mkdir -p "$home"
HOME="$home" XDG_DATA_HOME="" XDG_CONFIG_HOME="" SDL_AUDIODRIVER=dummy "$root/usr/bin/vantaro" >/dev/null 2>&1 &
game_pid=$!
for _ in $(seq 1 100); do
  if [ "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)" -ge 2 ]; then break; fi
  sleep 0.2
done
[ "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)" -ge 2 ] ||
  { echo "FAIL: the installed game showed no welcome dialog"; exit 1; }
player="$home/.local/share/vantaro"
[ -L "$player/help.txt" ] && [ -L "$player/VantMusic3.mid" ] ||
  { echo "FAIL: the launcher did not link the data into $player"; ls -la "$player" || true; exit 1; }
[ -e "$player/settings.stg" ] || { echo "FAIL: the game did not start in $player"; exit 1; }
echo "the installed game started from its launcher in $player"

kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

touch "$work/plainfile"
XDG_DATA_HOME="$work/plainfile" SDL_AUDIODRIVER=dummy "$root/usr/bin/vantaro" >/dev/null 2>&1 &
game_pid=$!
box=""
for _ in $(seq 1 150); do
  box="$(xdotool search --onlyvisible --name '^Vantaro$' 2>/dev/null | head -n 1 || true)"
  [ -n "$box" ] && break
  sleep 0.2
done
[ -n "$box" ] || { echo "FAIL: no error box when the directory cannot be made"; exit 1; }
xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
status=0
for _ in $(seq 1 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then
  kill "$(xdotool getwindowpid "$box")" 2>/dev/null || true
  echo "FAIL: the error box did not close on Return"
  exit 1
fi
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 1 ] || { echo "FAIL: the launcher ended with $status, not 1"; exit 1; }
echo "the launcher showed its reason in the game's error box and ended with 1"
