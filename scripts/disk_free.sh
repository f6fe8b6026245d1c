# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# Whether a disk is full, measured with df, not read from a log that a full disk may have kept
# from being written. Sourced by ends.sh and qt_cache.

# The first folder (or, for one not made yet, the nearest folder above it) whose disk has under
# a megabyte free, as "FOLDER has N bytes free (MOUNT)"; fails where none has.
full_disk_of() {  # folder...
  local folder at free
  for folder in "$@"; do
    at=$folder
    while [ ! -e "$at" ]; do at=$(dirname "$at"); done
    free=$(df -B1 --output=avail "$at" 2> /dev/null | tail -n 1 | tr -d ' ' || true)
    if [ -n "$free" ] && ((free < 1048576)); then
      echo "${folder#"$PWD/"} has $free bytes free ($(df --output=target "$at" 2> /dev/null | tail -n 1 || true))"
      return 0
    fi
  done
  return 1
}
