#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# The .deb and the source archive are the same bytes whoever makes them and on whatever disk:
# made once as this user with umask 022 and a temporary folder on disk, and once as another user
# (where this one is root) with umask 002 and a temporary folder on tmpfs. Then the .deb's own
# fields: every file owned by root, the archive's times the source's, and an Installed-Size
# counted from its contents.
#
#   release_bits_test.sh BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
shm=$(mktemp -d -p /dev/shm 2> /dev/null || mktemp -d)
trap 'rm -rf "$scratch" "$shm"' EXIT
chmod 0755 "$scratch" "$shm"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

other=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  other=orvane-reproduce
  id "$other" > /dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$other"
fi
mkdir -p "$scratch/disk" "$shm/tmp" "$shm/out"
chown "$other" "$shm/tmp" "$shm/out"
# As the other user, over this build tree: cmake --install writes its manifest into the tree,
# which the other user may not write, so the tree is seen through an overlay of its own. Where
# the checkout lies behind a folder the other user may not enter (root's home), that folder is
# covered, in the namespace alone, by one it may enter, with the checkout bound back in place.
as_other() {
  if [ "$other" = "$(id -un)" ]; then
    "$@"
  else
    local blocked='' dir=$here
    while [ "$dir" != / ]; do
      dir=$(dirname "$dir")
      runuser -u "$other" -- test -x "$dir" || blocked=$dir
    done
    mkdir -p "$scratch/overlay/upper" "$scratch/overlay/work" "$scratch/checkout"
    chmod 0777 "$scratch/overlay/upper"
    unshare -m bash -c 'set -e
                        if [ -n "$4" ]; then
                          mount --bind "$3" "$5/checkout"
                          mount -t tmpfs -o mode=0755 view "$4"
                          mkdir -p "$3"
                          mount --bind "$5/checkout" "$3"
                        fi
                        mount -t overlay overlay -o "lowerdir=$1,upperdir=$2/upper,workdir=$2/work" "$1"
                        rm -f "$1"/install_manifest*.txt
                        shift 5
                        exec "$@"' \
      - "$build" "$scratch/overlay" "$here" "$blocked" "$scratch" runuser -u "$other" -- "$@"
  fi
}

# The .deb, twice. The other user reads this checkout's time from SOURCE_DATE_EPOCH, as git
# serves no repository to a user who does not own it.
date=$(cd "$here" && scripts/source_date)
(umask 022; TMPDIR=$scratch/disk "$here/packaging/make_deb.sh" "$build" "$scratch/first") \
  > /dev/null || fail "the first .deb could not be made"
as_other env TMPDIR="$shm/tmp" SOURCE_DATE_EPOCH="$date" PATH="$PATH" \
  bash -c "umask 002; '$here/packaging/make_deb.sh' '$build' '$shm/out'" > /dev/null ||
  fail "the second .deb could not be made (as $other)"
first=$(ls "$scratch"/first/*.deb 2> /dev/null)
second=$(ls "$shm"/out/*.deb 2> /dev/null)
[ -f "$first" ] && [ -f "$second" ] || { echo "release bits: no .deb to compare"; exit 1; }
cmp -s "$first" "$second" ||
  fail "the .deb differs: Installed-Size $(dpkg-deb -f "$first" Installed-Size) and $(dpkg-deb -f "$second" Installed-Size)"

# Owners, times and size, in the one made by the other user on tmpfs.
owners=$(dpkg-deb -c "$second" | awk '{ print $2 }' | LC_ALL=C sort -u)
[ "$owners" = root/root ] || fail "the files of the .deb are owned by $owners, not root/root"
stamp=$(TZ=UTC date -d "@$date" '+%Y-%m-%d %H:%M')
times=$(LC_ALL=C TZ=UTC dpkg-deb -c "$second" | awk '{ print $4, $5 }' | LC_ALL=C sort -u)
[ "$times" = "$stamp" ] || fail "the files of the .deb carry the times $times, not the source's $stamp"
members=$(ar tv "$second" | awk '{ print $2 }' | LC_ALL=C sort -u)
[ "$members" = 0/0 ] || fail "the .deb's archive members are owned by $members, not 0/0"
# ar lists the members' times in local time, in the locale's words: read them in UTC and C.
ar_list=$(LC_ALL=C TZ=UTC ar tv "$second")
grep -q -F "$(LC_ALL=C TZ=UTC date -d "@$date" '+%b %e %H:%M %Y')" <<< "$ar_list" ||
  fail "the .deb's archive members are not dated $stamp (UTC): $ar_list"
mkdir "$scratch/root"
dpkg-deb -x "$second" "$scratch/root"
counted=$(cd "$scratch/root" && {
            find usr -type f -printf '%s\n' | awk '{ k += int(($1 + 1023) / 1024) } END { print k + 0 }'
            find usr ! -type f | wc -l; } | awk '{ n += $1 } END { print n }')
[ "$(dpkg-deb -f "$second" Installed-Size)" = "$counted" ] ||
  fail "Installed-Size is $(dpkg-deb -f "$second" Installed-Size), not the $counted KiB its files make"

# The source archive, under either umask.
if git -C "$here" rev-parse HEAD > /dev/null 2>&1; then
  mkdir "$scratch/022" "$scratch/002"
  (umask 022; "$here/scripts/source_archive" "$scratch/022/orvane-source.tar.gz")
  (umask 002; "$here/scripts/source_archive" "$scratch/002/orvane-source.tar.gz")
  cmp -s "$scratch/022/orvane-source.tar.gz" "$scratch/002/orvane-source.tar.gz" ||
    fail "the source archive differs with the umask: $(tar tvzf "$scratch/022/orvane-source.tar.gz" |
      grep COMMIT) and $(tar tvzf "$scratch/002/orvane-source.tar.gz" | grep COMMIT)"
fi

((failures == 0)) || { echo "release bits: $failures failed"; exit 1; }
echo "release bits: the same from either builder"
