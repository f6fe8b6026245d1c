#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# orvane.exe is one file: it imports only DLLs that come with every Windows, runs in the GUI
# subsystem and carries the program's icon and version.
set -euo pipefail
exe=$1
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# System DLLs of Windows 10 and later; anything else (Qt, libstdc++, libgcc, winpthreads) would
# have to ship beside the exe.
system='^(advapi32|comdlg32|dwmapi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|authz|d3d9|d3d11|dxgi|mpr|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
[ -n "$imports" ] || fail "objdump lists no imports"
echo "imports:" $imports
for dll in $imports; do
  [[ ${dll,,} =~ $system ]] || fail "imports $dll, which Windows does not have"
done

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q '^Subsystem\s.*(Windows GUI)' <<< "$headers" || fail "not a GUI-subsystem program"
grep -q '^Magic\s.*PE32+' <<< "$headers" || fail "not a 64-bit program"

# The resources: the icon group at every size Windows asks for, and the version strings, in
# English and in Korean.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
wrestool -x -t 14 -o "$scratch" "$exe" 2> /dev/null || true
ico=$(ls "$scratch"/*.ico 2> /dev/null | head -n 1)
if [ -z "$ico" ]; then
  fail "no icon resource"
else
  sizes=$(icotool -l "$ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
  [ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "icon sizes are $sizes"
fi
# The strings are UTF-16: read as text with their zero bytes dropped, the ASCII ones stand whole.
resource=$(wrestool -x --raw -t 16 "$exe" 2> /dev/null | tr -d '\0' || true)
[ -n "$resource" ] || fail "no version resource"
for text in ProductName Orvane FileVersion ProductVersion FileDescription LegalCopyright \
            "FileVersion$version" "ProductVersion$version" 040904B0 041204B0; do
  [[ $resource == *"$text"* ]] || fail "the version resource lacks $text"
done

# Built with the stack protector: its runtime's report is linked in.
grep -q 'stack smashing detected' <<< "$(strings -a "$exe")" || fail "not built with the stack protector"

# The application manifest (resource type 24, id 1): run as the invoker, made for Windows 10 and
# 11, per-monitor DPI awareness (v2), common controls 6.
manifest=$(wrestool -x --raw -t 24 -n 1 "$exe" 2> /dev/null || true)
[ -n "$manifest" ] || fail "no application manifest"
for text in 'level="asInvoker"' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' \
            '>PerMonitorV2</dpiAwareness>' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
  [[ $manifest == *"$text"* ]] || fail "the manifest lacks $text"
done

((failures == 0)) || { echo "$failures failed"; exit 1; }
echo "imports: every check passed"
