#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# The browser build's conversions against the desktop's, over the texts that part correctly
# rounding readers and writers: the same bits read, the same digits written, line by line.
#
#   conversions_test.sh NATIVE_DUMP NODE WEB_DUMP_JS
set -euo pipefail
native=$1 node=$2 web=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native" texts > "$work/texts"
"$native" "$work/texts" > "$work/desktop"
"$node" "$web" "$work/texts" > "$work/browser"
lines=$(wc -l < "$work/texts")
answers=$(wc -l < "$work/desktop")
[ "$lines" -gt 10000 ] && [ "$answers" -eq "$lines" ] ||
  { echo "expected an answer to each of many texts: $answers answers to $lines texts"; exit 1; }
if ! cmp -s "$work/desktop" "$work/browser"; then
  echo "the browser's conversions differ from the desktop's:"
  paste -d '\n' "$work/texts" "$work/desktop" "$work/browser" | paste - - - |
    awk -F '\t' '$2 != $3 { print "  " $1 "\n    desktop: " $2 "\n    browser: " $3; if (++n == 10) exit }'
  exit 1
fi
echo "the same answers to all $lines texts"
