#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Makes the Windows release archive from a build tree: one folder with orvane.exe, its read-me,
# its licence, the notices of everything it links and the texts of the LGPL and the GPL. Its
# files carry the time of the source (scripts/source_date) and go in in a fixed order, so the
# same source gives the same archive. Prints the archive's path.
#
#   packaging/windows/make_zip.sh BUILD_DIR QT_SHARE_DIR OUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
share=$2
mkdir -p "$3"
out=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
SOURCE_DATE_EPOCH=$("$here/../../scripts/source_date")
name=orvane-$version-windows-x86_64

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/$name
DESTDIR=$folder cmake --install "$build" --prefix / > /dev/null
python3 "$here/notices.py" write "$share/qt-notices" "$build/app/orvane.map" \
  "$folder/THIRD-PARTY-NOTICES.txt" \
  Runtime:mingw-w64-x86-64-dev:/usr/share/doc/mingw-w64-x86-64-dev/copyright \
  Runtime:gcc-mingw-w64-x86-64-posix-runtime:/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
mkdir "$folder/licenses"
for text in LGPL-3.0-only GPL-3.0-only; do
  sed 's/$/\r/' "$share/qt-notices/LICENSES/$text.txt" > "$folder/licenses/$text.txt"
done
find "$folder" -type d -exec chmod 0755 {} +
find "$folder" -type f -exec chmod 0644 {} +
chmod 0755 "$folder/orvane.exe"
find "$work" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
rm -f "$out/$name.zip"
(cd "$work" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -D -@ "$out/$name.zip")
echo "$out/$name.zip"
