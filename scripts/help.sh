# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# Sourced by every script here: with -h or --help as its first argument, a script prints the
# comment at its top, which says what it does and how it is called, and exits.
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  sed -n '3,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
  exit 0
fi

# Ends the script with its usage line when an argument is not one it takes.
bad_usage() {
  echo "${0##*/}: $1" >&2
  grep -m 1 -E "^#   scripts/${0##*/}( |$)" "$0" | sed 's/^# *//; s/^/usage: /' >&2
  echo "(${0#"$PWD/"} --help says more)" >&2
  exit 2
}
