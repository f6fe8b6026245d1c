# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# One command at a time builds into each of the checkout's build folders: two at once would
# configure, compile and link over each other and leave files that neither built whole. Sourced
# by the scripts that build into the checkout (run, test, windows and web), from its top folder.

# Holds these folders (build-run, dist, ...) until the script ends; a folder another command
# holds is waited for, in one line that names that command, or, with no_wait=yes (a command's
# --no-wait), not waited for: the command stops at once with that line. Taken in one order, so
# that two commands that share folders never wait for each other.
source "$(dirname "${BASH_SOURCE[0]}")/ends.sh"

hold_build_folders() {  # folder...
  mkdir -p .locks
  local folder fd holder
  for folder in $(printf '%s\n' "$@" | sort -u); do
    exec {fd}>> ".locks/$folder.lock"
    if ! flock -n "$fd"; then
      holder=$(cat ".locks/$folder.holder" 2> /dev/null || echo "another command")
      if [ "${no_wait:-no}" = yes ]; then
        echo "scripts/${0##*/}: stopped (--no-wait): $holder builds in $folder/" >&2
        exit 75
      fi
      echo "scripts/${0##*/}: waiting for $holder, which builds in $folder/" >&2
      flock "$fd"
    fi
    echo "scripts/${0##*/} (process $$)" > ".locks/$folder.holder"
    held_build_locks+=("$fd")
    watched_folders+=("$PWD/$folder")
  done
}
held_build_locks=()

# Lets the folders go before the script ends (scripts/web, before it serves the page).
release_build_folders() {
  local fd
  for fd in "${held_build_locks[@]}"; do exec {fd}>&-; done
  held_build_locks=()
}
