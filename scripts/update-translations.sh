#!/usr/bin/env bash
# Brings the texts that the source marks (VANTARO_TEXT, platform::Translate) into the game's
# catalogues, src/shell/translations/vantaro_<language>.ts: a new or changed text arrives
# unfinished, waiting for its translation (Qt Linguist, or by hand); a text the source no longer
# has leaves. The build refuses a catalogue that is out of step or unfinished.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate || true)"
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
# The languages come from the one list the build has (cmake/languages.cmake).
for language in $(cmake -P "$here/cmake/languages.cmake"); do
  "$lupdate" -no-obsolete -locations none -extensions cpp,h -target-language "$language" \
    -tr-function-alias QT_TRANSLATE_NOOP+=VANTARO_TEXT,translate+=Translate \
    "$here/src" -ts "$here/src/shell/translations/vantaro_$language.ts"
done
