#!/bin/sh
# Starts the installed game in the player's own working directory, where it keeps its
# options file and finds its help text and music.
#
# The directory is always inside the player's own home: $XDG_DATA_HOME/vantaro, else
# $HOME/.local/share/vantaro, with the home taken from the password database when HOME is
# not set. A directory, or a file of the game's in it, that belongs to someone else is
# refused: the game would read and write through it; so is one below a folder that someone
# else may write.
set -eu
prefix="$(cd "$(dirname "$0")/.." && pwd)"
share="$prefix/@VANTARO_DATA_RELDIR@"
game="$prefix/@VANTARO_GAME_RELPATH@"
tracks="VantMusic1.mid VantMusic2.mid VantMusic3.mid VantMusic4.mid VantMusic5.mid
VantMusic6.mid VantMusic7.mid VantMusic8.mid"
# The help text in the player's language, beside the English help.txt.
helps="@VANTARO_HELP_NAMES@"

# Started from the desktop menu, nobody reads standard error: the game's own message box
# shows the reason, in the player's language. fail TEXT [WORD]: TEXT is the reason in English
# as the game knows it, with %s where WORD (a path) goes; both travel as arguments, never
# through a shell.
# printf, never echo: echo would read the backslashes in a path as escapes.
fail() {
  if [ $# -gt 1 ]; then
    printf 'vantaro: %s\n' "$(printf "$1" "$2")" >&2
    if [ -x "$game" ]; then "$game" --error-box "$1" "$2" >/dev/null 2>&1 || true; fi
  else
    printf 'vantaro: %s\n' "$1" >&2
    if [ -x "$game" ]; then "$game" --error-box "$1" >/dev/null 2>&1 || true; fi
  fi
  exit 1
}

uid="$(id -u)"
owner_of() { stat -c %u -- "$1"; }
# group_is_the_players GID: true when nobody but the player is in the group (the player's own
# group, as many systems give each user), so that its write permission lets no one else in.
group_is_the_players() {
  [ "$1" = "$(id -g)" ] || return 1
  members="$(getent group "$1" | cut -d: -f4)"
  for member in $(printf '%s' "$members" | tr ',' ' '); do
    [ "$member" = "$(id -un)" ] || return 1
  done
  [ -z "$(getent passwd | awk -F: -v g="$1" -v u="$uid" '$4 == g && $3 != u { print; exit }')" ]
}

data_home="${XDG_DATA_HOME:-}"
case "$data_home" in
  /*) ;;
  *)  # unset, empty or relative: not to be used
    home="${HOME:-}"
    case "$home" in
      /*) ;;
      *) home="$(getent passwd "$uid" | cut -d: -f6)" || home="" ;;
    esac
    case "$home" in
      /*) ;;
      *) fail "Cannot find your home directory, so the game has no directory of its own." ;;
    esac
    data_home="$home/.local/share"
    ;;
esac
home_dir="$data_home/vantaro"

if ! (umask 077 && mkdir -p -- "$home_dir") 2>/dev/null || [ ! -d "$home_dir" ]; then
  fail "Cannot make the game's directory %s." "$home_dir"
fi
# The link itself and what it leads to must both be the player's, and nobody else may
# write there.
if [ "$(owner_of "$home_dir")" != "$uid" ] || [ "$(stat -L -c %u -- "$home_dir")" != "$uid" ]; then
  fail "The game's directory %s belongs to another user." "$home_dir"
fi
case "$(stat -L -c %A -- "$home_dir")" in
  ?????w????|????????w?)
    fail "The game's directory %s can be written by other users." "$home_dir" ;;
esac
# Nor may anybody else write a folder above it: they could rename the game's directory away
# and put one of theirs in its place. In a sticky folder (as /tmp is) only an entry's owner,
# the folder's owner and root can rename the entry, so such a folder is safe where the entry
# below it on the way is the player's (or root's) and the folder itself is root's or the
# player's. The way is the one the directory is really reached by, links resolved.
cd "$home_dir" 2>/dev/null || fail "Cannot enter the game's directory %s." "$home_dir"
below="$(pwd -P)"
unsafe=""
while [ -z "$unsafe" ] && [ "$below" != / ]; do
  above="$(dirname -- "$below")"
  above_owner="$(stat -c %u -- "$above")"
  below_owner="$(stat -c %u -- "$below")"
  if [ "$above_owner" != "$uid" ] && [ "$above_owner" != 0 ]; then
    unsafe="$above"
  else
    case "$(stat -c %A -- "$above")" in
      ?????????t|?????????T)
        [ "$below_owner" = "$uid" ] || [ "$below_owner" = 0 ] || unsafe="$above" ;;
      ????????w?) unsafe="$above" ;;
      ?????w????) group_is_the_players "$(stat -c %g -- "$above")" || unsafe="$above" ;;
    esac
  fi
  below="$above"
done
if [ -n "$unsafe" ]; then
  fail "The folder %s above the game's directory can be written by other users." "$unsafe"
fi
for name in settings.stg help.txt $helps $tracks; do
  if [ -e "$home_dir/$name" ] || [ -L "$home_dir/$name" ]; then
    if [ "$(owner_of "$home_dir/$name")" != "$uid" ]; then
      fail "%s belongs to another user." "$home_dir/$name"
    fi
  fi
done

for name in help.txt $helps $tracks; do
  [ -e "$share/$name" ] || continue
  # A file the player placed there themselves is kept; a broken link is mended.
  if [ ! -e "$home_dir/$name" ]; then
    ln -sf -- "$share/$name" "$home_dir/$name" 2>/dev/null || true
  fi
done
exec "$game" "$@"
