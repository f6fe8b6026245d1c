#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Two real Windows builds started at once in this checkout, the first from an empty build
# folder: the second waits for the first, saying so, and both leave in dist/ the bytes of the
# Windows zip that one build alone gives, which SHA256SUMS vouches for. Run by .ci/run after
# scripts/windows, which leaves the Qt cache; it rebuilds build-windows/.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
fail() { echo "two Windows builds at once: $*" >&2; exit 1; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# The bytes of this commit's zip, from one build alone (the archive's times are the commit's).
scripts/windows --no-check > "$logs/alone" 2>&1 || { tail -n 20 "$logs/alone"; fail "a build alone failed"; }
zip=$(ls dist/orvane-*-windows-x86_64.zip)
alone=$(sha256sum < "$zip")

rm -rf build-windows
scripts/windows --no-check > "$logs/first" 2>&1 &
first=$!
# The second starts once the first holds the folders, as a second terminal would.
until grep -q '^== ' "$logs/first" 2> /dev/null || ! kill -0 "$first" 2> /dev/null; do sleep 0.1; done
scripts/windows --no-check > "$logs/second" 2>&1
second_status=$?
wait "$first"
first_status=$?

((first_status == 0)) || { tail -n 20 "$logs/first"; fail "the first ended with status $first_status"; }
((second_status == 0)) || { tail -n 20 "$logs/second"; fail "the second ended with status $second_status"; }
grep -q -x "scripts/windows: waiting for scripts/windows (process $first), which builds in build-windows/" \
  "$logs/second" || { head -n 5 "$logs/second"; fail "the second did not say it waited for the first"; }
[ "$(sha256sum < "$zip")" = "$alone" ] || fail "the zip in dist/ is not the bytes of one build alone"
(cd dist && sha256sum --quiet -c SHA256SUMS) || fail "dist/SHA256SUMS does not hold for dist/"
echo "two Windows builds at once: the second waited, and both gave the bytes of one build alone"
