# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# One command at a time builds into each of the checkout's build folders: two at once would
# configure, compile and link over each other and leave files that neither built whole. Sourced
# by the scripts that build into the checkout (run, test, windows and web), from its top folder.

# Holds these folders (build-run, dist, ...) until the script ends; a folder another command
# holds is waited for, in one line that names that command. Taken in one order, so that two
# commands that share folders never wait for each other.
hold_build_folders() {  # folder...
  mkdir -p .locks
  local folder fd
  for folder in $(printf '%s\n' "$@" | sort -u); do
    exec {fd}>> ".locks/$folder.lock"
    if ! flock -n "$fd"; then
      echo "scripts/${0##*/}: waiting for $(cat ".locks/$folder.holder" 2> /dev/null || echo "another command"), which builds in $folder/" >&2
      flock "$fd"
    fi
    echo "scripts/${0##*/} (process $$)" > ".locks/$folder.holder"
    held_build_locks+=("$fd")
  done
}
held_build_locks=()

# Lets the folders go before the script ends (scripts/web, before it serves the page).
release_build_folders() {
  local fd
  for fd in "${held_build_locks[@]}"; do exec {fd}>&-; done
  held_build_locks=()
}
