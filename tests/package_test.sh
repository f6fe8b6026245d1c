#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Builds the .deb, unpacks it into a scratch root and checks that the desktop finds everything
# where it looks, valid: the program, its desktop entry, its icons and its AppStream metadata.
set -euo pipefail
build=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

deb=$("$(dirname "$0")/../packaging/make_deb.sh" "$build" "$scratch/out")
dpkg -x "$deb" "$scratch/root"
root=$scratch/root/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in "fonts-nanum | fonts-noto-cjk" libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# Qt's Korean texts are the program's own, built into it: Qt's translations are not needed.
[[ $depends != *qt6-translations-l10n* ]] || fail "Depends still names Qt's translations: $depends"
# The .buildinfo's packages hold the build list, which scripts/deps.sh gives.
installed=$(sed -n '/^Installed-Build-Depends:/,/^[^ ]/p' "$scratch"/out/*.buildinfo)
build_packages=$(source "$(dirname "$0")/../scripts/deps.sh" && echo "${BUILD_PACKAGES[@]}")
for needed in $build_packages; do
  grep -q -E "^ ${needed//+/\\+} \\(" <<< "$installed" ||
    fail "the .buildinfo lacks $needed of scripts/deps.sh's build list"
done
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "version $(dpkg-deb -f "$deb" Version)"
[[ $(dpkg-deb -f "$deb" Section) == non-free/utils ]] ||
  fail "section $(dpkg-deb -f "$deb" Section): the licence forbids commercial use, so non-free"

[ -x "$root/bin/orvane" ] || fail "no executable usr/bin/orvane"
desktop=$root/share/applications/org.orvane.Orvane.desktop
metainfo=$root/share/metainfo/org.orvane.Orvane.metainfo.xml
png=$root/share/icons/hicolor/32x32/apps/org.orvane.Orvane.png
svg=$root/share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg
for file in "$desktop" "$metainfo" "$png" "$svg"; do
  [ -f "$file" ] || fail "missing ${file#"$scratch/root/"}"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" > "$scratch/appstream.log" ||
  { cat "$scratch/appstream.log"; fail "appstreamcli validate"; }
grep -q '^Icon=org.orvane.Orvane$' "$desktop" || fail "the desktop entry names another icon"
grep -q '^Exec=orvane$' "$desktop" || fail "the desktop entry starts another program"
grep -q "release version=\"$version\"" "$metainfo" || fail "the metadata carries another version"
grep -q '<project_license>LicenseRef-Orvane-Noncommercial</project_license>' "$metainfo" ||
  fail "the metadata carries another licence"
[ -f "$root/share/doc/orvane/copyright" ] || fail "the package carries no licence"
# DEP-5: no line is blank inside a field; an empty line of the licence text is " .".
awk 'NR > 1 && /^[ \t]+$/ { exit 1 }' "$root/share/doc/orvane/copyright" ||
  fail "the copyright file has a blank line inside a field"
zcat "$root/share/doc/orvane/changelog.gz" | head -n 1 | grep -q -F "orvane ($version)" ||
  fail "the changelog's latest entry is not for $version"
[ -f "$root/share/man/man1/orvane.1.gz" ] && [ -f "$root/share/man/ko/man1/orvane.1.gz" ] ||
  fail "the package carries no manual page in English and Korean"
# Debian's own checks: no error and no warning.
lintian_log=$(lintian --allow-root --display-level '>=warning' "$deb" 2>&1)
[ -z "$lintian_log" ] || { echo "$lintian_log"; fail "lintian finds errors or warnings"; }
# The distribution's hardening, every line of it but control-flow integrity: the program's own
# code is built with -fcf-protection, but Debian 12's C start files (crt1.o, crti.o) carry no
# CET marking, so no program linked here can be marked as a whole.
hardening=$(hardening-check --nocfprotection "$root/bin/orvane" 2>&1) ||
  { echo "$hardening"; fail "the program lacks some hardening"; }
# The program finds Qt where the system keeps it: no RUNPATH or RPATH of its own.
! readelf -d "$root/bin/orvane" | grep -q -E 'RUNPATH|RPATH' || fail "the installed program carries a RUNPATH"
# The PNG header holds the picture's width and height at bytes 16..23.
[[ $(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n') == 0000002000000020 ]] || fail "icon is not 32 x 32"

if ((failures)); then
  echo "$failures failed"
  exit 1
fi
echo "package: every file in place"
