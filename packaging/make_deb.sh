#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Makes the .deb from a build tree with Debian's own dpkg-deb: what `cmake --install --strip`
# puts under /usr, its control file, the libraries it needs (dpkg-shlibdeps) and its md5sums.
# Every file gets the time of the source (scripts/source_date), root as owner and fixed
# permissions, so that the same source gives the same package, whoever builds it and on
# whatever disk. Beside it goes its .buildinfo (dpkg-genbuildinfo): the packages and the
# environment it was built in.
#
#   packaging/make_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# What building the program needs, the .deb's build list.
source "$here/../scripts/deps.sh"
build_depends=$(printf '%s, ' "${BUILD_PACKAGES[@]}")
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

# Installed-Size as dpkg-gencontrol counts it: each file's size in KiB, rounded up, and one for
# every folder and link. Unlike the space on the builder's disk, that is the same on any file
# system.
installed_size=$(cd "$root" && { find usr -type f -printf '%s\n' | awk '{ k += int(($1 + 1023) / 1024) } END { print k + 0 }'
                                 find usr ! -type f | wc -l; } | awk '{ n += $1 } END { print n }')
mkdir "$root/DEBIAN"
cat > "$root/DEBIAN/control" << CONTROL
Package: orvane
Version: $version
Architecture: $(dpkg --print-architecture)
Maintainer: Orvane developers <dev@orvane.invalid>
Installed-Size: $installed_size
Depends: $shlibs, fonts-nanum | fonts-noto-cjk
Section: non-free/utils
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

# The .buildinfo, from a source tree of the package's own description.
src=$work/source
mkdir -p "$src/debian"
cp "$here/debian/changelog" "$src/debian/changelog"
cat > "$src/debian/control" << CONTROL
Source: orvane
Section: non-free/utils
Priority: optional
Maintainer: Orvane developers <dev@orvane.invalid>
Build-Depends: ${build_depends%, }

Package: orvane
Architecture: any
Description: character growth calculator for an online role-playing game
CONTROL
echo "${deb##*/} non-free/utils optional" > "$src/debian/files"
cp "$deb" "$work/"
(cd "$src" && dpkg-genbuildinfo --build=binary -O"$work/buildinfo" > /dev/null 2>&1) ||
  { echo "make_deb.sh: dpkg-genbuildinfo failed" >&2; exit 1; }
cp "$work/buildinfo" "$out/orvane_${version}_$(dpkg --print-architecture).buildinfo"
echo "$deb"
