#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Every shell script of the source through shellcheck, following what each sources: no warning
# or error (an unquoted expansion, a variable set and never read, a cd whose failure goes on).
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
cd "$here" || exit 1
command -v shellcheck > /dev/null || { echo "FAIL: shellcheck is missing (scripts/test installs it)"; exit 1; }

# The scripts: every *.sh, and every file whose first line starts a shell, outside the build
# folders, dist/ and the judges' modules.
scripts=()
while IFS= read -r -d '' file; do
  case $file in
    *.sh) scripts+=("$file") ;;
    *) head -n 1 -- "$file" | grep -q -E '^#!(/usr/bin/env |/bin/)(ba)?sh( |$)' && scripts+=("$file") ;;
  esac
done < <(find . \( -path './build*' -o -path ./dist -o -path ./.git -o -path ./.locks \
                    -o -name node_modules \) -prune -o -type f -print0 | LC_ALL=C sort -z)
[[ " ${scripts[*]} " == *" ./scripts/test "* ]] || { echo "FAIL: scripts/test was not among the scripts found"; exit 1; }

shellcheck --external-sources --source-path=SCRIPTDIR --severity=warning --format=gcc \
  "${scripts[@]}" || { echo "FAIL: shellcheck warns of the lines above"; exit 1; }
echo "shellcheck: no warning in ${#scripts[@]} scripts"
