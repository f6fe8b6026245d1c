#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Makes the .deb from a build tree with Debian's own dpkg-deb: what `cmake --install --strip`
# puts under /usr, its control file, the libraries it needs (dpkg-shlibdeps) and its md5sums.
# Every file gets the time of the source (scripts/source_date), root as owner and fixed
# permissions, so that the same source gives the same package.
#
#   packaging/make_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "make_deb.sh: no project version in $build" >&2; exit 1; }
# dpkg-deb gives the archive members this time too.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$("$here/../scripts/source_date")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr --strip > /dev/null

# The shared libraries the program links, as dpkg-shlibdeps finds their packages.
mkdir -p "$work/shlibs/debian"
printf 'Source: orvane\n\nPackage: orvane\nArchitecture: any\n' > "$work/shlibs/debian/control"
shlibs=$(cd "$work/shlibs" && dpkg-shlibdeps -O -e"$root/usr/bin/orvane" 2> /dev/null |
         sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { echo "make_deb.sh: dpkg-shlibdeps found no libraries" >&2; exit 1; }

mkdir "$root/DEBIAN"
cat > "$root/DEBIAN/control" << CONTROL
Package: orvane
Version: $version
Architecture: $(dpkg --print-architecture)
Maintainer: Orvane developers <dev@orvane.invalid>
Installed-Size: $(du -sk --apparent-size "$root/usr" | cut -f 1)
Depends: $shlibs, fonts-nanum | fonts-noto-cjk, qt6-translations-l10n
Section: utils
Priority: optional
Description: character growth calculator for an online role-playing game
 Orvane is a small Korean-language desktop calculator for players of an
 online role-playing game. It answers five questions about a character's
 growth, each in a mode of its window: the pure HP or MP that the current
 experience buys, the experience to target HP and MP, the experience for
 stat points bought in chunks for one of five classes, the experience of one
 ability level of a second class, and the ability experience still needed to
 reach a target level.
 .
 It keeps no files and uses no network.
CONTROL
(cd "$root" && find usr -type f | LC_ALL=C sort | xargs md5sum) > "$root/DEBIAN/md5sums"

find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root/usr/bin/orvane"
find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
deb=$out/orvane_${version}_$(dpkg --print-architecture).deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" > /dev/null
echo "$deb"
