#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# scripts/build_lock.sh with stand-in commands in a checkout of their own: a command waits, in
# one line naming the holder, for another that builds in a folder it needs; commands with no
# folder in common run side by side; two that take shared folders named in either order both
# finish; a command that lets its folders go before it ends lets the next one start; with
# --no-wait a command stops at once instead of waiting. Then the real commands (run, test,
# windows, web), up to where they have taken their locks: each holds every folder it builds in,
# and no other, before it does anything else.
set -uo pipefail
source "$(dirname "$0")/harness.sh"
checkout_with build_lock.sh ends.sh disk_free.sh help.sh run test windows web
# What the real commands source right after their locks: here it says they got past them.
cat > "$top/scripts/deps.sh" <<'SCRIPT'
echo "past the locks" >&2
exit 0
SCRIPT
log=$scratch/log

# A stand-in: holds its folders, notes when it starts and ends, and works for a while.
#   scripts/NAME SECONDS [release] FOLDER...
stand_in() {  # name
  cat > "$top/scripts/$1" <<'SCRIPT'
#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_lock.sh
seconds=$1 release=no
shift
[ "$1" = release ] && { release=yes; shift; }
hold_build_folders "$@"
echo "start ${0##*/}" >> "$LOG"
[ "$release" = no ] || release_build_folders
sleep "$seconds"
echo "end ${0##*/}" >> "$LOG"
SCRIPT
  chmod +x "$top/scripts/$1"
}
stand_in first
stand_in second
export LOG=$log
order() { tr '\n' ' ' < "$log" | sed 's/ $//'; }

# The second needs a folder the first holds: it waits for it, saying so once.
: > "$log"
timeout 20 "$top/scripts/first" 1 build dist &
sleep 0.3
message=$(timeout 20 "$top/scripts/second" 0 dist 2>&1)
wait
[ "$(order)" = "start first end first start second end second" ] || fail "sharing dist: $(order)"
[[ $message == "scripts/second: waiting for scripts/first (process "*"), which builds in dist/" ]] ||
  fail "the waiting command said: $message"

# With --no-wait the second stops at once, naming the holder, and takes nothing.
: > "$log"
timeout 20 "$top/scripts/first" 1 build dist &
sleep 0.3
message=$(no_wait=yes timeout 20 "$top/scripts/second" 0 dist 2>&1)
status=$?
wait
[ "$status" = 75 ] || fail "--no-wait: the second ended with status $status, not 75"
[ "$(order)" = "start first end first" ] || fail "--no-wait: $(order)"
[[ $message == "scripts/second: stopped (--no-wait): scripts/first (process "*") builds in dist/" ]] ||
  fail "the command that would not wait said: $message"

# No folder in common: side by side, and nothing said.
: > "$log"
timeout 20 "$top/scripts/first" 1 build &
sleep 0.3
message=$(timeout 20 "$top/scripts/second" 0 build-run 2>&1)
wait
[ "$(order)" = "start first start second end second end first" ] || fail "apart: $(order)"
[ -z "$message" ] || fail "a command that shares no folder said: $message"

# Shared folders named in the other order: no command waits for the other for ever.
: > "$log"
timeout 20 "$top/scripts/first" 0.5 dist build 2> /dev/null &
first=$!
timeout 20 "$top/scripts/second" 0.5 build dist 2> /dev/null &
second=$!
wait "$first" || fail "the first of two crossing commands did not finish"
wait "$second" || fail "the second of two crossing commands did not finish"

# Folders let go before the end: the next command starts at once.
: > "$log"
timeout 20 "$top/scripts/first" 1 release build-web dist &
sleep 0.3
timeout 20 "$top/scripts/second" 0 build-web 2> /dev/null
wait
[ "$(order)" = "start first start second end second end first" ] || fail "released: $(order)"

# The real commands. The folders each builds in, as written out here:
declare -A builds_in=(
  [run]="build-run"
  [test]="build-fuzz build-asan build-web build dist"
  [windows]="build-windows build-windows-check dist"
  [web]="build-web dist"
)
every_folder="build-run build-fuzz build-asan build-web build build-windows build-windows-check dist"
holder_pids=()
# Holds these folders' locks, as another command would, until let_go.
hold() {  # folder...
  mkdir -p "$top/.locks"
  local folder
  for folder in "$@"; do
    echo "the test's holder" > "$top/.locks/$folder.holder"
    # One process holds the lock, so that killing it lets the folder go.
    bash -c 'exec 9>> "$1" && flock 9 && exec sleep 60' _ "$top/.locks/$folder.lock" &
    holder_pids+=($!)
    until ! flock -n "$top/.locks/$folder.lock" true; do sleep 0.02; done
  done
}
let_go() {
  ((${#holder_pids[@]} == 0)) || { kill "${holder_pids[@]}"; wait "${holder_pids[@]}"; } 2> /dev/null
  holder_pids=()
}
built_nothing() {  # command: what it made is named, then removed
  local made
  made=$(find "$top" -mindepth 1 -maxdepth 1 ! -name scripts ! -name .locks -printf '%f ' \
           -exec rm -rf {} +)
  [ -z "$made" ] || fail "$1 made ${made% } while it had no lock"
}

for command in run test windows web; do
  for folder in ${builds_in[$command]}; do
    hold "$folder"
    said=$(timeout 20 "$top/scripts/$command" --no-wait 2>&1)
    status=$?
    let_go
    [ "$status" = 75 ] || fail "$command --no-wait with $folder/ held: status $status ($said)"
    [ "$said" = "scripts/$command: stopped (--no-wait): the test's holder builds in $folder/" ] ||
      fail "$command --no-wait with $folder/ held said: $said"
    built_nothing "$command"
  done
  # Every other folder held: it gets past its locks.
  others=$(printf '%s\n' $every_folder | grep -v -x -F "$(printf '%s\n' ${builds_in[$command]})")
  hold $others
  said=$(timeout 20 "$top/scripts/$command" --no-wait 2>&1)
  let_go
  [ "$said" = "past the locks" ] || fail "$command with only other folders held said: $said"
  # Without --no-wait it says it waits, and goes on once the folder is let go.
  last=${builds_in[$command]##* }
  hold "$last"
  timeout 20 "$top/scripts/$command" > "$log" 2>&1 &
  waiter=$!
  for _ in $(seq 200); do [ -s "$log" ] && break; sleep 0.05; done
  sleep 0.2  # nothing more comes while it waits
  said=$(cat "$log")
  [ "$said" = "scripts/$command: waiting for the test's holder, which builds in $last/" ] ||
    fail "$command with $last/ held said, before it was let go: $said"
  let_go
  wait "$waiter"
  [ "$(tail -n 1 "$log")" = "past the locks" ] ||
    fail "$command did not go on once $last/ was let go: $(cat "$log")"
done

finish "build lock"
