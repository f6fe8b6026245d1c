#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# scripts/ends.sh with stand-in commands in a checkout of their own: a command stopped by
# SIGINT, SIGTERM or SIGHUP (sent to its process group, as a terminal and timeout send them)
# ends with one line saying so, during a build and during the page's npm install, which leaves
# nothing half installed; one that fails on a full disk ends with one line naming the folder, a
# stand-in's and the real scripts/run's.
set -uo pipefail
source "$(dirname "$0")/harness.sh"
checkout_with build_lock.sh ends.sh disk_free.sh judges.sh
mkdir -p "$top/tests/web/judges" "$scratch/bin"
cp "$here/tests/web/judges/package.json" "$here/tests/web/judges/package-lock.json" \
  "$top/tests/web/judges/"
export XDG_CACHE_HOME=$scratch/cache

# A stand-in build: holds build/, then builds (sleeps) or installs the judges.
#   builder build|judges|fill
cat > "$top/scripts/builder" <<'SCRIPT'
#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_lock.sh
hold_build_folders build
mkdir -p build
case $1 in
  build) touch build/started; sleep 30 ;;
  judges) source scripts/judges.sh; install_judges ;;
  fill) head -c 2000000 /dev/zero > build/big ;;
esac
SCRIPT
chmod +x "$top/scripts/builder"
# An npm that takes its time, as one fetching from the registry.
cat > "$scratch/bin/npm" <<SCRIPT
#!/usr/bin/env bash
touch "$scratch/npm-started"
sleep 30
SCRIPT
chmod +x "$scratch/bin/npm"

# Starts the builder in a process group of its own, waits for its mark, sends the signal to the
# group, and sets `status` and `said` (its last line on stderr).
stop_it() {  # what, signal, mark file
  rm -f "$3"
  # A shell ignores SIGINT in what it starts in the background: the stand-in takes it as a
  # command in the foreground of a terminal does.
  setsid env --default-signal=INT "$top/scripts/builder" "$1" 2> "$scratch/err" &
  local pid=$!
  for _ in $(seq 200); do [ -e "$3" ] && break; sleep 0.05; done
  [ -e "$3" ] || fail "the $1 stand-in never started"
  kill "-$2" -- "-$pid"
  wait "$pid"
  status=$?
  said=$(tail -n 1 "$scratch/err")
}

for signal in INT TERM HUP; do
  stop_it build "$signal" "$top/build/started"
  [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal during a build: status $status"
  [[ $said == "scripts/builder: stopped by SIG$signal: "* ]] || fail "SIG$signal during a build said: $said"
done

PATH=$scratch/bin:$PATH stop_it judges INT "$scratch/npm-started"
[ "$status" = 130 ] || fail "SIGINT during npm ci: status $status"
[[ $said == "scripts/builder: stopped by SIGINT: "* ]] || fail "SIGINT during npm ci said: $said"
grep -q "Could not install" "$scratch/err" && fail "SIGINT during npm ci blamed the network"
[ -z "$(ls -A "$XDG_CACHE_HOME/orvane" 2> /dev/null)" ] ||
  fail "SIGINT during npm ci left $(ls -A "$XDG_CACHE_HOME/orvane")"

# A full disk: build/ on a 1 MB tmpfs, in a mount namespace of the test's own.
if unshare --user --map-root-user --mount true 2> /dev/null; then
  said=$(unshare --user --map-root-user --mount bash -c '
    mkdir -p "$1/build" && mount -t tmpfs -o size=1m tmpfs "$1/build" &&
    "$1/scripts/builder" fill 2>&1 | tail -n 1' _ "$top")
  [[ $said == "scripts/builder: the disk is full: build has "*" bytes free "* ]] ||
    fail "a full build folder said: $said"
  # The real scripts/run in a copy of the source, its build folder on a 2 MB tmpfs: CMake and the
  # compiler fill it, and the last line is still the one naming it.
  source=$scratch/source
  mkdir -p "$source"
  tar -C "$here" --exclude='./build*' --exclude=./dist --exclude=./.git --exclude=./.locks \
    -cf - . | tar -C "$source" -xf -
  said=$(unshare --user --map-root-user --mount bash -c '
    mkdir -p "$1/build-run" && mount -t tmpfs -o size=2m tmpfs "$1/build-run" &&
    timeout 120 "$1/scripts/run" --no-wait 2>&1 | tail -n 1' _ "$source")
  [[ $said == "scripts/run: the disk is full: build-run has "*" bytes free "* ]] ||
    fail "scripts/run with a full build-run/ said: $said"
else
  echo "no user namespaces here: the full-disk rows need one to mount a small tmpfs"
fi

finish ends
