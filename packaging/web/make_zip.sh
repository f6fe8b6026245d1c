#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Makes the web release archive from the web preset's build tree: one folder with the page, its
# read-me, its licence and the notices of what orvane.wasm compiles in. Its files carry the time
# of the source (scripts/source_date) and go in in a fixed order, so the same source gives the
# same archive. Prints the archive's path.
#
#   packaging/web/make_zip.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
SOURCE_DATE_EPOCH=$("$top/scripts/source_date")
name=orvane-$version-web
copyright=/usr/share/doc/emscripten/copyright
[ -f "$copyright" ] || { echo "make_zip.sh: no $copyright: is emscripten installed?" >&2; exit 1; }
emscripten=$(dpkg-query -W -f='${Version}' emscripten)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/$name
mkdir "$folder"
# The page folder holds the page's files and nothing else.
cp "$build"/web/page/* "$folder/"
sed "s/@PROJECT_VERSION@/$version/g" "$here/README.txt.in" > "$folder/README.txt"
cp "$top/LICENSE" "$folder/LICENSE.txt"
{
  cat <<NOTICES
Third-party notices for Orvane $version (web)
==========================================

orvane.wasm and orvane.js (and orvane-file.js, orvane.wasm's bytes as a script) are compiled
with Emscripten $emscripten, as Debian 12 packages it, and hold,
besides Orvane's own code:

- Emscripten's JavaScript runtime (the loader and its glue) and its own system libraries
  (libhtml5, libstubs and the like): Copyright 2010-2022 The Emscripten Authors; MIT (Expat)
  or University of Illinois/NCSA Open Source License.
- libc++ and libc++abi, the C++ standard library (system/lib/libcxx and
  system/lib/libcxxabi): Copyright the LLVM project's contributors, each named in the file
  below; Apache License 2.0 with LLVM Exceptions (Apache-2.0 WITH LLVM-exception).
- compiler-rt's builtins (system/lib/compiler-rt): Copyright the LLVM project's
  contributors, each named in the file below; Apache-2.0 WITH LLVM-exception.
- musl, the C library (system/lib/libc/musl): Copyright 2005-2020 Rich Felker, et al.; MIT.
- dlmalloc, the memory allocator (system/lib/dlmalloc.c): written by Doug Lea and released
  to the public domain (CC0-1.0).

Each of these is covered, with every copyright holder and the full text of each licence, by
Debian's copyright file of the emscripten package ($copyright), which follows
whole.

========================================================================================
NOTICES
  cat "$copyright"
} > "$folder/THIRD-PARTY-NOTICES.txt"
find "$folder" -type d -exec chmod 0755 {} +
find "$folder" -type f -exec chmod 0644 {} +
find "$work" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
rm -f "$out/$name.zip"
(cd "$work" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -D -@ "$out/$name.zip")
echo "$out/$name.zip"
