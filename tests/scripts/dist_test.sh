#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# scripts/dist.sh with stand-in commands in a checkout of their own: dist/ is written whole or
# not at all. A command that fails, is stopped, or meets a full disk while it writes its files
# leaves dist/ as it was, with no file of its own in it; one that finishes replaces its files
# and writes SHA256SUMS last, listing every release file as dist/ then holds it.
set -uo pipefail
source "$(dirname "$0")/harness.sh"
checkout_with dist.sh ends.sh disk_free.sh

# A stand-in release command: stages FILE (of BYTES bytes, written slowly when asked), then
# ends as told: publish, fail, or wait to be stopped.
#   release FILE BYTES publish|fail|hang
cat > "$top/scripts/release" <<'SCRIPT'
#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dist.sh
stage_dist
head -c "$2" /dev/urandom > "$dist_stage/$1"
case $3 in
  publish) publish_dist ;;
  fail) exit 1 ;;
  hang) touch "$dist_stage/.staged"; sleep 30 ;;
esac
SCRIPT
chmod +x "$top/scripts/release"

# dist/ as a release left it: a .deb, a zip and their sums.
fresh_dist() {
  rm -rf "$top/dist"
  mkdir -p "$top/dist"
  echo deb > "$top/dist/orvane_1.1.1_amd64.deb"
  echo zip > "$top/dist/orvane-1.1.1-web.zip"
  (cd "$top/dist" && sha256sum orvane-1.1.1-web.zip orvane_1.1.1_amd64.deb > SHA256SUMS)
  signature "$top/dist" > "$scratch/before"
}
# What a folder holds: every name in it, and each file's bytes.
signature() {  # folder
  (cd "$1" && find . -mindepth 1 | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z |
    xargs -0 sha256sum)
}
as_before() {  # what
  signature "$top/dist" | cmp -s - "$scratch/before" ||
    fail "$1: dist/ changed: $(ls -A "$top/dist" | tr '\n' ' ')"
}

fresh_dist
"$top/scripts/release" orvane-1.1.1-web.zip 1000 fail 2> /dev/null
as_before "a command that failed"

fresh_dist
# In a process group of its own, stopped as a terminal or timeout stops a command.
setsid "$top/scripts/release" orvane-1.1.1-web.zip 1000 hang 2> /dev/null &
stopped=$!
for _ in $(seq 100); do ls "$top"/dist/.incoming.*/.staged > /dev/null 2>&1 && break; sleep 0.05; done
kill -TERM -- "-$stopped"
wait "$stopped"
as_before "a command stopped by SIGTERM"

fresh_dist
"$top/scripts/release" orvane-1.1.1-web.zip 1000 publish
[ "$(stat -c %s "$top/dist/orvane-1.1.1-web.zip")" = 1000 ] || fail "the finished command's zip is not in dist/"
(cd "$top/dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match dist/"
[ "$(cut -d ' ' -f 3 "$top/dist/SHA256SUMS" | tr '\n' ' ')" = "orvane-1.1.1-web.zip orvane_1.1.1_amd64.deb " ] ||
  fail "SHA256SUMS lists $(cut -d ' ' -f 3 "$top/dist/SHA256SUMS" | tr '\n' ' ')"
! find "$top/dist" -name '.incoming.*' | grep -q . || fail "a finished command left its folder in dist/"

# A full disk: dist/ on a 1 MB tmpfs, in a mount namespace of the test's own, and a zip of 2 MB.
if unshare --user --map-root-user --mount true 2> /dev/null; then
  fresh_dist
  message=$(unshare --user --map-root-user --mount bash -c "$(declare -f signature)"'
    set -e
    cp -a "$1/dist" "$1/dist.kept"
    mount -t tmpfs -o size=1m tmpfs "$1/dist"
    cp -a "$1/dist.kept/." "$1/dist/"
    status=0
    "$1/scripts/release" orvane-1.1.1-web.zip 2000000 publish 2>&1 || status=$?
    echo "status $status"
    signature "$1/dist" | cmp -s - "$2" && echo "dist as before"
    ls -A "$1/dist" | grep -q incoming && echo "a folder left behind"
    rm -rf "$1/dist.kept"' _ "$top" "$scratch/before")
  [[ $message == *"status 1"* ]] || fail "on a full disk the command did not fail: $message"
  [[ $message == *"dist as before"* ]] || fail "on a full disk dist/ changed: $message"
  [[ $message != *"left behind"* ]] || fail "on a full disk the command left its folder: $message"
else
  echo "no user namespaces here: the full-disk row needs one to mount a small tmpfs"
fi

finish dist
