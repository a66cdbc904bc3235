#!/usr/bin/env bash
# The launcher, run from a prefix of its own with a stand-in game that notes where it was
# started and what it was asked to show: the directory it chooses, what it makes and links
# there, and every case it must refuse, each with the reason in the game's error box.
set -uo pipefail
launcher="$1/packaging/vantaro"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $case: $*"; failures=$((failures + 1)); }

# The prefix: the launcher finds the game and the shared files beside itself.
share_rel="$(sed -n 's|^share="\$prefix/\(.*\)"$|\1|p' "$launcher")"
game_rel="$(sed -n 's|^game="\$prefix/\(.*\)"$|\1|p' "$launcher")"
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/$share_rel" "$(dirname "$prefix/$game_rel")"
cp "$launcher" "$prefix/bin/vantaro" && chmod +x "$prefix/bin/vantaro"
echo "How to play." >"$prefix/$share_rel/help.txt"
echo "Spielanleitung." >"$prefix/$share_rel/help.de.txt"
echo "MThd" >"$prefix/$share_rel/VantMusic3.mid"
cat >"$prefix/$game_rel" <<EOF
#!/bin/sh
# The box shows the reason with its word filled in, as the game does.
if [ "\${1:-}" = "--error-box" ]; then printf "\$2\n" "\${3:-}" >"$work/box"; exit 1; fi
pwd >"$work/ran"
exit 0
EOF
chmod +x "$prefix/$game_rel"

# The password database's home, without touching the real one.
mkdir -p "$work/path"
cat >"$work/path/getent" <<EOF
#!/bin/sh
[ "\$1" = passwd ] && [ "\$2" = "$(id -u)" ] && echo "player:x:$(id -u):$(id -g)::$work/pwhome:/bin/sh"
# A group with the members a case names.
[ "\$1" = group ] && [ -n "\${GROUP_MEMBERS:-}" ] && echo "players:x:\$2:\$GROUP_MEMBERS"
exit 0
EOF
chmod +x "$work/path/getent"
mkdir -p "$work/pwhome" "$work/home"

# run ENV...: the launcher with only these variables (and PATH); sets $status.
run() {
  rm -f "$work/ran" "$work/box"
  env -i PATH="$work/path:/usr/bin:/bin" "$@" "$prefix/bin/vantaro" >/dev/null 2>"$work/err"
  status=$?
}
started_in() {
  if [ "$status" -ne 0 ] || [ "$(cat "$work/ran" 2>/dev/null)" != "$1" ]; then
    fail "expected the game in $1, got exit $status, ran in '$(cat "$work/ran" 2>/dev/null)', box '$(cat "$work/box" 2>/dev/null)'"
  fi
}
refused_with() {
  if [ "$status" -eq 0 ] || [ -e "$work/ran" ]; then fail "the game started (exit $status)"; fi
  if ! grep -qF "$1" "$work/box" 2>/dev/null; then fail "box '$(cat "$work/box" 2>/dev/null)' lacks '$1'"; fi
  if ! grep -qF "$1" "$work/err"; then fail "stderr lacks '$1'"; fi
}

case="home from the password database when HOME and XDG_DATA_HOME are unset"
run
dir="$work/pwhome/.local/share/vantaro"
started_in "$dir"
[ "$(stat -c %a "$dir")" = 700 ] || fail "made with mode $(stat -c %a "$dir")"
[ "$(readlink "$dir/help.txt")" = "$prefix/$share_rel/help.txt" ] || fail "help.txt not linked"
[ "$(readlink "$dir/help.de.txt")" = "$prefix/$share_rel/help.de.txt" ] || fail "help.de.txt not linked"
[ ! -e "$dir/help.fr.txt" ] || fail "a missing help translation was linked"
[ "$(readlink "$dir/VantMusic3.mid")" = "$prefix/$share_rel/VantMusic3.mid" ] || fail "track not linked"
[ ! -e "$dir/VantMusic1.mid" ] || fail "a missing track was linked"

case="HOME"
run HOME="$work/home"
started_in "$work/home/.local/share/vantaro"

case="XDG_DATA_HOME"
run HOME="$work/home" XDG_DATA_HOME="$work/xdg"
started_in "$work/xdg/vantaro"

case="a relative XDG_DATA_HOME is ignored"
run HOME="$work/home" XDG_DATA_HOME="relative"
started_in "$work/home/.local/share/vantaro"

case="the player's own help text is kept"
rm "$work/home/.local/share/vantaro/help.txt"
echo "Mine." >"$work/home/.local/share/vantaro/help.txt"
run HOME="$work/home"
started_in "$work/home/.local/share/vantaro"
[ "$(cat "$work/home/.local/share/vantaro/help.txt")" = "Mine." ] || fail "replaced"

case="the directory cannot be made"
touch "$work/plainfile"
run XDG_DATA_HOME="$work/plainfile"
refused_with "Cannot make the game's directory $work/plainfile/vantaro."

case="a directory others can write"
mkdir -p "$work/open/vantaro" && chmod 0777 "$work/open/vantaro"
run XDG_DATA_HOME="$work/open"
refused_with "can be written by other users"

case="a folder above the directory that others can write"
mkdir -p "$work/common/data" && chmod 0777 "$work/common"
run XDG_DATA_HOME="$work/common/data"
refused_with "The folder $work/common above the game's directory can be written by other users."
[ ! -e "$work/ran" ] || fail "started"

case="a folder above the directory that only the player's own group can write"
mkdir -p "$work/grouped/data" && chgrp "$(id -g)" "$work/grouped" && chmod 0770 "$work/grouped"
run XDG_DATA_HOME="$work/grouped/data"
started_in "$work/grouped/data/vantaro"

case="a folder above the directory that the player's group, shared with another user, can write"
run XDG_DATA_HOME="$work/grouped/data" GROUP_MEMBERS="$(id -un),someone"
refused_with "The folder $work/grouped above the game's directory can be written by other users."

case="a sticky folder above the directory, the way below it the player's"
mkdir -p "$work/sticky" && chmod 1777 "$work/sticky"
run XDG_DATA_HOME="$work/sticky/mine"
started_in "$work/sticky/mine/vantaro"

case="a link to a directory below a folder others can write"
mkdir -p "$work/common2/real" "$work/links" && chmod 0777 "$work/common2"
ln -s "$work/common2/real" "$work/links/data"
run XDG_DATA_HOME="$work/links/data"
refused_with "The folder $work/common2 above the game's directory can be written by other users."

case="backslashes in a path are shown as they are"
touch "$work/back\\cslash"
run XDG_DATA_HOME="$work/back\\cslash"
refused_with "Cannot make the game's directory $work/back\\cslash/vantaro."

# Another user's files need a second user, and root to make them.
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
  case="a directory of another user"
  mkdir -p "$work/theirs/vantaro" && chown nobody "$work/theirs/vantaro"
  run XDG_DATA_HOME="$work/theirs"
  refused_with "The game's directory $work/theirs/vantaro belongs to another user."

  case="a link to another user's directory"
  mkdir -p "$work/linked" "$work/elsewhere" && chown nobody "$work/elsewhere"
  ln -s "$work/elsewhere" "$work/linked/vantaro"
  run XDG_DATA_HOME="$work/linked"
  refused_with "belongs to another user"

  case="a sticky folder above the directory, the way below it another user's"
  mkdir -p "$work/sticky2/theirs" && chmod 1777 "$work/sticky2" && chown nobody "$work/sticky2/theirs"
  run XDG_DATA_HOME="$work/sticky2/theirs/data"
  refused_with "The folder $work/sticky2/theirs above the game's directory can be written by other users."

  case="a folder above the directory that another group can write"
  mkdir -p "$work/theirgroup/data" && chgrp nogroup "$work/theirgroup" && chmod 0770 "$work/theirgroup"
  run XDG_DATA_HOME="$work/theirgroup/data"
  refused_with "The folder $work/theirgroup above the game's directory can be written by other users."

  case="a folder above the directory that belongs to another user"
  mkdir -p "$work/owned/data" && chown nobody "$work/owned" && chmod 0755 "$work/owned"
  run XDG_DATA_HOME="$work/owned/data"
  refused_with "The folder $work/owned above the game's directory can be written by other users."

  for name in settings.stg help.txt help.de.txt VantMusic3.mid; do
    case="a $name link planted by another user"
    rm -rf "$work/planted" && mkdir -p "$work/planted/vantaro" && chmod 0700 "$work/planted/vantaro"
    echo "victim" >"$work/victim"
    ln -s "$work/victim" "$work/planted/vantaro/$name" && chown -h nobody "$work/planted/vantaro/$name"
    run XDG_DATA_HOME="$work/planted"
    refused_with "$work/planted/vantaro/$name belongs to another user."
    [ "$(cat "$work/victim")" = victim ] || fail "the link's target was written"
  done
else
  echo "SKIP: the cases of another user's files need root"
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "launcher: every case passed"
