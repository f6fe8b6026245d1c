#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# The program's Korean translation of Qt's texts (app/translations/qt_ko.ts) is whole: every
# entry translated, into Hangul, none unfinished or obsolete. Given Qt's source package (its
# .orig.tar.xz), it also runs lupdate over the files qt_sources.txt names, as a Qt upgrade would:
# a text Qt added shows as unfinished, one it dropped as obsolete, and either fails.
#
#   qt_texts_test.sh LUPDATE [QT_ORIG_TARBALL]
set -uo pipefail
lupdate=$1
tarball=${2:-}
here=$(cd "$(dirname "$0")/../.." && pwd)
ts=$here/app/translations/qt_ko.ts
sources=$here/app/translations/qt_sources.txt
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Unfinished, obsolete or empty entries, and translations without Hangul, in a .ts.
problems() {  # ts
  python3 - "$1" <<'PY'
import re, sys, xml.etree.ElementTree as tree
messages = tree.parse(sys.argv[1]).getroot().iter("message")
count = 0
for message in messages:
    count += 1
    source = message.findtext("source")
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "missing"
    text = translation.text if translation is not None else None
    if kind:
        print(f"{kind}: {source!r}")
    elif not text or not re.search("[\uac00-\ud7a3]", text):
        print(f"not Korean: {source!r} -> {text!r}")
if count == 0:
    print("no entries at all")
PY
}

found=$(problems "$ts")
[ -z "$found" ] || fail "qt_ko.ts: $found"

if [ -n "$tarball" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mapfile -t files < <(grep -v '^#' "$sources" | grep .)
  tar -xJf "$tarball" -C "$work" --wildcards "${files[@]/#/*/}" ||
    fail "Qt's source $tarball lacks a file qt_sources.txt names"
  top=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  cp "$ts" "$work/qt_ko.ts"
  (cd "$top" && "$lupdate" -silent -locations none "${files[@]}" -ts "$work/qt_ko.ts") \
    2> "$work/lupdate.log" ||
    fail "lupdate failed over Qt's source"
  found=$(problems "$work/qt_ko.ts")
  [ -z "$found" ] || fail "against $(basename "$tarball"): $found"
  echo "qt texts: lupdate over ${#files[@]} files of $(basename "$tarball")"
fi

((failures == 0)) || { echo "qt texts: $failures failed"; exit 1; }
echo "qt texts: every Qt text the program shows is in Korean"
