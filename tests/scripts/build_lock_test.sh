#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# scripts/build_lock.sh with stand-in commands in a checkout of their own: a command waits, in
# one line naming the holder, for another that builds in a folder it needs; commands with no
# folder in common run side by side; two that take shared folders named in either order both
# finish; a command that lets its folders go before it ends lets the next one start; with
# --no-wait a command stops at once instead of waiting.
set -uo pipefail
source "$(dirname "$0")/harness.sh"
checkout_with build_lock.sh ends.sh disk_free.sh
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

finish "build lock"
