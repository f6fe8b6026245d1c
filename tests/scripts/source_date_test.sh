#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# scripts/source_date where a release can be built from: a checkout, a source archive with its
# COMMIT file, a tree with neither, and with SOURCE_DATE_EPOCH set.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
expect() {  # what, expected, got
  [ "$2" = "$3" ] || { echo "FAIL: $1: $3, not $2"; failures=$((failures + 1)); }
}
top=$scratch/orvane
mkdir -p "$top/scripts" "$top/packaging/debian"
cp "$here/scripts/source_date" "$here/scripts/help.sh" "$top/scripts/"
cp "$here/packaging/debian/changelog" "$top/packaging/debian/"
changelog=$(dpkg-parsechangelog -l "$here/packaging/debian/changelog" -STimestamp)

expect "a tree with no history" "$changelog" "$(env -u SOURCE_DATE_EPOCH "$top/scripts/source_date")"
printf '%s\n' 0123abcd 1700000000 > "$top/COMMIT"
expect "a source archive" 1700000000 "$(env -u SOURCE_DATE_EPOCH "$top/scripts/source_date")"
git -C "$top" init -q && git -C "$top" add -A &&
  GIT_COMMITTER_DATE='@1710000000 +0000' git -C "$top" -c user.name=t -c user.email=t@t.invalid \
    commit -q -m t
expect "a checkout" 1710000000 "$(env -u SOURCE_DATE_EPOCH "$top/scripts/source_date")"
expect "SOURCE_DATE_EPOCH set" 42 "$(SOURCE_DATE_EPOCH=42 "$top/scripts/source_date")"

((failures == 0)) || { echo "source_date: $failures failed"; exit 1; }
echo "source_date: every case passed"
