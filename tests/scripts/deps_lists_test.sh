#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# The packages the README says each quick-start command installs are those scripts/deps.sh
# gives it, in the same order: the list a newcomer reads cannot drift from what runs.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/scripts/deps.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The last cell of the command's row in the README's table of the quick-start commands.
readme_row() {  # command
  grep -E "^\| \`scripts/$1\` \|" "$here/README.md" | awk -F'|' '{ print $(NF - 1) }' |
    sed 's/^ *//; s/ *$//'
}
expect() {  # command expected actual
  [ -n "$3" ] || { fail "the README's table has no row for scripts/$1"; return; }
  [ "$2" = "$3" ] || fail "the README says scripts/$1 installs '$3'; scripts/deps.sh gives it '$2'"
}
expect run "${BUILD_PACKAGES[*]} ${RUN_PACKAGES[*]}" "$(readme_row run)"
# What follows a semicolon is what the command installs besides Debian's packages.
expect test "those, and ${TEST_PACKAGES[*]}" "$(readme_row test | sed 's/;.*//')"

((failures == 0)) || { echo "deps lists: $failures failed"; exit 1; }
echo "deps lists: the README names what scripts/deps.sh installs"
