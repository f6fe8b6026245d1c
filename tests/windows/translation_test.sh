#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# orvane.exe carries the program's Korean translation of Qt's texts: the .qm that lrelease
# makes of app/translations/qt_ko.ts lies in it byte for byte (it is built in uncompressed).
#
#   translation_test.sh ORVANE_EXE LRELEASE QT_KO_TS
set -uo pipefail
exe=$1 lrelease=$2 ts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$lrelease" -silent "$ts" -qm "$work/qt_ko.qm" || { echo "FAIL: lrelease failed on $ts"; exit 1; }
[ -s "$work/qt_ko.qm" ] || { echo "FAIL: lrelease made an empty translation"; exit 1; }
if python3 - "$exe" "$work/qt_ko.qm" <<'PY'
import sys
exe, qm = (open(path, "rb").read() for path in sys.argv[1:3])
sys.exit(0 if qm in exe else 1)
PY
then
  echo "translation: orvane.exe carries qt_ko.qm ($(stat -c %s "$work/qt_ko.qm") bytes)"
else
  echo "FAIL: orvane.exe does not carry the translation lrelease makes of $ts"
  exit 1
fi
