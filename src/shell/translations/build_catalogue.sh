#!/bin/sh
# build_catalogue.sh LUPDATE LRELEASE SOURCE_DIR CATALOGUE.ts OUT.qm
# Fails unless the catalogue holds exactly the texts the source marks, all of them translated,
# and lupdate and lrelease have nothing to warn about; then builds OUT.qm.
set -eu
lupdate=$1 lrelease=$2 sources=$3 ts=$4 qm=$5
work="$qm.check"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
name=$(basename "$ts")

# What the source marks today, merged into a copy of the catalogue.
cp "$ts" "$work/$name"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=VANTARO_TEXT,translate+=Translate \
  "$sources" -ts "$work/$name" >"$work/lupdate.out" 2>&1 || {
  cat "$work/lupdate.out" >&2
  exit 1
}
if [ -s "$work/lupdate.out" ]; then
  echo "$name: lupdate warns:" >&2
  cat "$work/lupdate.out" >&2
  exit 1
fi
if ! cmp -s "$ts" "$work/$name"; then
  echo "$name does not hold exactly the texts the source marks; run" >&2
  echo "scripts/update-translations.sh and translate what it marks unfinished:" >&2
  diff -u "$ts" "$work/$name" | head -60 >&2 || true
  exit 1
fi

"$lrelease" -nounfinished "$ts" -qm "$work/out.qm" >"$work/lrelease.out" 2>&1 || {
  cat "$work/lrelease.out" >&2
  exit 1
}
if grep -v -e "^Updating '" -e "Generated [0-9]* translation(s) ([0-9]* finished and 0 unfinished)" \
  "$work/lrelease.out" | grep -q .; then
  echo "$name: lrelease reports unfinished or untranslated texts, or warns:" >&2
  cat "$work/lrelease.out" >&2
  exit 1
fi
mv "$work/out.qm" "$qm"
