#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# The release folder of orvane.exe carries what the program owes: the LGPL and GPL texts, and a
# notice for every component that the exe's link map says it holds, that Qt's configure summary
# says is bundled, or that the program itself shows it holds.
#
#   notices_test.sh EXE QT_SHARE_DIR LINK_MAP
set -uo pipefail
exe=$1
share=$2
link_map=$3
folder=$(dirname "$exe")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

notices=$folder/THIRD-PARTY-NOTICES.txt
[ -f "$notices" ] || { echo "FAIL: no THIRD-PARTY-NOTICES.txt beside orvane.exe"; exit 1; }
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/licenses/LGPL-3.0-only.txt" 2> /dev/null ||
  fail "no LGPL-3.0 text"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$folder/licenses/GPL-3.0-only.txt" 2> /dev/null ||
  fail "no GPL-3.0 text"

# Each notice's title is the line after its rule; compared without case or punctuation.
titles=$(tr -d '\r' < "$notices" | awk 'p { print; p = 0 } $0 ~ /^=+$/ && length($0) == 78 { p = 1 }' |
         tr 'A-Z' 'a-z' | tr -cd 'a-z0-9\n')
has_notice() {  # component name, as the summary or the program names it
  local name
  name=$(tr 'A-Z' 'a-z' <<< "$1" | tr -cd 'a-z0-9' | sed 's/^lib//; s/^b2$/blake2/')
  grep -q -- "$name" <<< "$titles"
}

# What the link used, object by object: each component it needs a notice for has one, under its
# own title.
[ -f "$link_map" ] || fail "no link map of orvane.exe at $link_map"
needed=$(python3 "$(dirname "$0")/../../packaging/windows/notices.py" expect "$share/qt-notices" \
           "$link_map") || fail "the link map could not be read"
grep -q -x 'Qt EntryPoint' <<< "$needed" || fail "the link map shows no Qt EntryPoint"
notice_text=$(tr -d '\r' < "$notices")
while read -r title; do
  [ -n "$title" ] || continue
  grep -q -x -F -- "$title" <<< "$notice_text" || fail "$title is linked in but has no notice"
done <<< "$needed"

# What Qt's configure summary says it built from its own copies.
summary=$share/qt-config.summary
[ -f "$summary" ] || fail "no configure summary of the Qt that was linked"
# A "Using system X ... no" line names a bundled copy when its feature (the line above, further
# out) is on, or when it stands alone at its feature's own depth (zlib, libb2).
bundled=$(awk '{ depth = match($0, /[^ ]/) }
  /^ *Using system [^ ]+ \.+ no$/ && (previous ~ / yes$/ || depth <= previous_depth) { print $3 }
  { previous = $0; previous_depth = depth }' "$summary" 2> /dev/null)
[ -n "$bundled" ] || fail "the configure summary names no bundled component"
for component in $bundled; do
  has_notice "$component" || fail "$component is bundled in Qt but has no notice"
done

# What the program shows it holds.
text=$(strings -a "$exe")
grep -q 'libpng version 1\.' <<< "$text" && { has_notice libpng || fail "libpng has no notice"; }
grep -q -E '(in|de)flate 1\.[0-9.]+ Copyright' <<< "$text" && { has_notice zlib || fail "zlib has no notice"; }
grep -q -i 'winpthreads' <<< "$text" &&
  { grep -q -i 'winpthreads' "$notices" || fail "winpthreads has no notice"; }
grep -q 'Runtime: gcc-mingw-w64-x86-64-posix-runtime' <(tr -d '\r' < "$notices") ||
  fail "the GCC runtime has no notice"

((failures == 0)) || { echo "notices: $failures failed"; exit 1; }
echo "notices: every component has its notice"
