# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# What the tests of the commands' shared pieces have in common, sourced after set -uo pipefail:
# the checkout's top folder (here), a scratch folder gone at the end, a checkout of stand-ins in
# it (top) holding copies of the scripts a test names, fail, and the closing line.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
top=$scratch/orvane

checkout_with() {  # script...
  mkdir -p "$top/scripts"
  local script
  for script in "$@"; do cp "$here/scripts/$script" "$top/scripts/"; done
}

finish() {  # what was tested
  ((failures == 0)) || { echo "$1: $failures failed"; exit 1; }
  echo "$1: every case passed"
}
