#!/bin/sh
# Starts the installed game in the player's own working directory, where it keeps its
# options file and finds its help text and music.
set -eu
prefix="$(cd "$(dirname "$0")/.." && pwd)"
share="$prefix/@VANTARO_DATA_RELDIR@"
game="$prefix/@VANTARO_GAME_RELPATH@"
home_dir="${XDG_DATA_HOME:-${HOME:-/tmp}/.local/share}/vantaro"
mkdir -p "$home_dir"
for f in "$share"/help.txt "$share"/VantMusic*.mid; do
  [ -e "$f" ] || continue
  name="$(basename "$f")"
  # A file the player placed there themselves is kept.
  if [ ! -e "$home_dir/$name" ]; then
    ln -sf "$f" "$home_dir/$name"
  fi
done
cd "$home_dir"
exec "$game" "$@"
