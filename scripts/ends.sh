# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# How a command ends when it does not finish, in one last line of its own: stopped by Ctrl+C,
# SIGTERM or SIGHUP, or out of disk, measured with df on the disks of the folders it writes, not
# read from a log that a full disk may have kept from being written. Sourced by build_lock.sh
# (so by every command that builds into the checkout) and by dist.sh.

# Steps that run however the command ends, in order (dist.sh and judges.sh add theirs).
exit_steps=()
# The folders whose disks a command that failed looks at: the cache and the temporary folder,
# and each folder it holds (build_lock.sh adds those).
watched_folders=("${XDG_CACHE_HOME:-$HOME/.cache}/orvane" "${TMPDIR:-/tmp}")
stopped_by=

source "$(dirname "${BASH_SOURCE[0]}")/disk_free.sh"

# The first watched folder whose disk has under a megabyte free, in one line.
say_if_disk_full() {
  local full
  full=$(full_disk_of "${watched_folders[@]}") || return 0
  echo "scripts/${0##*/}: the disk is full: $full; make room there and run it again" >&2
}

run_exit_steps() {
  local status=$? step
  for step in "${exit_steps[@]}"; do eval "$step" || true; done
  if [ -n "$stopped_by" ]; then
    echo "scripts/${0##*/}: stopped by SIG$stopped_by: dist/ and the Qt cache are as they were, and a later run goes on from the build folders as they are" >&2
  elif ((status != 0)); then
    say_if_disk_full
  fi
  exit "$status"
}
trap run_exit_steps EXIT
for signal in INT TERM HUP; do
  # shellcheck disable=SC2064  # the signal's name is fixed here, when the trap is set
  trap "stopped_by=$signal; exit $((128 + $(kill -l "$signal")))" "$signal"
done
