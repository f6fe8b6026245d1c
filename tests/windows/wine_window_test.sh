#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# orvane.exe in a real window under wine, on a display of its own with a window manager, driven
# by keyboard as a person would. Each calculate button's result is read back from its box (by
# selecting and copying it) and compared with what the Linux build's calculators give for the
# same texts. A screenshot of every mode and of the About window lands in the given folder.
set -uo pipefail
exe=$1
click=$2
shots=$3
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/x11_session.sh"
mkdir -p "$shots"

# A fresh wine prefix in the build tree, without the Mono and Gecko installers' prompts.
export WINEPREFIX=$shots/../wine-prefix
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
rm -rf "$WINEPREFIX"
start_display
wineboot --init > /dev/null 2>&1 || { echo "FAIL: wineboot could not make a prefix"; exit 1; }
# Debian's wine has no Tahoma: let the dialog fonts of wine's own menus fall back to a Hangul
# face, as Windows itself would show them. This is the test's Windows, not the program.
for face in "MS Shell Dlg" "MS Shell Dlg 2" Tahoma; do
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "$face" /t REG_SZ /d NanumGothic /f > /dev/null 2>&1
done
wineserver -w

main_title='^Orvane.v1\.11.$'
started=$(date +%s.%N)
wine "$exe" > /dev/null 2>&1 &
app=$!
pids+=("$app")
until_true 60 has_window "$main_title" || { echo "FAIL: no main window"; exit 1; }
shown=$(date +%s.%N)
main=$(window_named "$main_title")
awk -v a="$started" -v b="$shown" 'BEGIN { printf "main window after %.2f s\n", b - a }'
until_true 10 active_is "$main" || xdotool windowactivate --sync "$main"

# The 586 x 433 client area under the menu bar, as on Linux.
check_main_client_area "$main"

# Wine takes keys a little slower.
key_delay=60

# The mode menu by keyboard: Alt+M, down to the item, Enter.
show_mode() { choose_item alt+m $(($1 - 1)); }
# Replaces the text of the focused box.
type_box() {
  key ctrl+a
  xdotool type --delay 40 "$1"
}
tabs() {  # count; negative goes back
  local n=$1
  if ((n > 0)); then key $(printf 'Tab %.0s' $(seq "$n")); fi
  if ((n < 0)); then key $(printf 'shift+Tab %.0s' $(seq $((-n)))); fi
}
# The focused box's text, through the clipboard: select it all and copy, until the clipboard
# holds something new.
focused_text() {
  local tries
  printf '%s' '<nothing copied>' | xclip -selection clipboard
  for tries in $(seq 40); do
    key ctrl+a ctrl+c
    local copied
    copied=$(timeout 2 xclip -o -selection clipboard 2> /dev/null)
    if [ "$copied" != '<nothing copied>' ]; then
      printf '%s' "$copied"
      return
    fi
    sleep 0.1
  done
  printf '%s' '<nothing copied>'
}
# The Linux build's text of one assignment of a click: expected BUTTON N [options] TEXTS...
expected() {
  local button=$1 n=$2
  shift 2
  "$click" "$button" "$@" | sed -n "s/^assignment $n: //p"
}
# Compares the focused box with the Linux build's assignment N of the click.
check_box() {  # what, control (for the report), N, button, options and texts
  local what=$1 control=$2 n=$3
  shift 3
  local want got
  want=$(expected "$1" "$n" "${@:2}")
  got=$(focused_text)
  if [ "$got" = "$want" ]; then
    echo "ok: $what: $control = $got"
  else
    fail "$what: $control shows '$got', the Linux build gives '$want'"
  fi
}
# lbl_mode's caption, as pixels: each mode's caption must look different.
mode_caption() {  # file
  import -window "$main" -crop "433x33+24+$((menu + 16))" +repage "$1"
}

# Mode 1: current HP, MP and experience; the HP button, then the MP button.
show_mode 1
mode_caption "$scratch/caption1.png"
type_box 1000; tabs 1; type_box 500; tabs 1; type_box 12345678; tabs 1
key space; tabs 2
check_box "HP from experience" txt_나중체력 0 HpFromExp 1000 12345678
tabs 2
check_box "HP from experience" txt_남은경험치 1 HpFromExp 1000 12345678
tabs -3; key space; tabs 2
check_box "MP from experience" txt_나중마력 0 MpFromExp 500 12345678
tabs 1
check_box "MP from experience" txt_남은경험치 1 MpFromExp 500 12345678
import -window "$main" "$shots/mode1.png" || fail "no screenshot of mode 1"

# Mode 2: each of the three buttons, then a refusal, which must come as a notice box.
show_mode 2
mode_caption "$scratch/caption2.png"
type_box 1000; tabs 1; type_box 500; tabs 1; type_box 1120.6; tabs 1; type_box 6e2; tabs 2
key space; tabs -1
check_box "target HP" txt_obj_해야할경험치 0 ExpToTargetHp 1000 1120.6
tabs 2; key space; tabs -2
check_box "target MP" txt_obj_해야할경험치 0 ExpToTargetMp 500 6e2
tabs 3; key space; tabs -3
check_box "target HP and MP" txt_obj_해야할경험치 0 ExpToTargetHpMp 1000 1120.6 500 6e2
import -window "$main" "$shots/mode2.png" || fail "no screenshot of mode 2"
tabs -2; type_box 900; tabs 3; key space
if until_true 10 has_window '^Orvane$'; then
  notice=$(window_named '^Orvane$')
  echo "notice box $(geometry "$notice")"
  asks_no_minimise_or_maximise "the notice box" "$notice"
  import -window "$notice" "$shots/notice.png" || fail "no screenshot of the notice"
  key Return
  until_true 10 no_window '^Orvane$' || fail "Enter left the notice box open"
else
  fail "a target below the current HP brought no notice box"
fi
tabs -1
check_box "the result after a refusal" txt_obj_해야할경험치 0 ExpToTargetHpMp 1000 1120.6 500 6e2

# Mode 3: the warrior by Space, then the unit, the ten stat boxes and the pure HP. A group of
# option buttons is one stop of the Tab key, as everywhere on Windows.
show_mode 3
mode_caption "$scratch/caption3.png"
key space; tabs 1
inputs=(1 10 10 10 10 10 20 15 10 12 10 20000)
for value in "${inputs[@]}"; do type_box "$value"; tabs 1; done
tabs 1; key space; tabs -1
check_box "stat points" txt_point_exp 0 PointExp --class 0 "${inputs[@]}"
import -window "$main" "$shots/mode3.png" || fail "no screenshot of mode 3"

# Mode 4: the first second class by Space, one level.
show_mode 4
mode_caption "$scratch/caption4.png"
key space; tabs 1; type_box 37; tabs 2; key space; tabs -1
check_box "one ability level" txt_ability_exp 0 AbilityExp --second 1 37
import -window "$main" "$shots/mode4.png" || fail "no screenshot of mode 4"

# Mode 5: the first second class, current and target level and the A.EXP already had.
show_mode 5
mode_caption "$scratch/caption5.png"
key space; tabs 1; type_box 3; tabs 1; type_box 40; tabs 1; type_box 1234.5; tabs 1
key space; tabs 1
check_box "A.EXP to a target level" txt_AEXP_목표어빌경험치 0 AexpToTarget --second 1 3 40 1234.5
import -window "$main" "$shots/mode5.png" || fail "no screenshot of mode 5"

for a in 1 2 3 4 5; do
  for b in 1 2 3 4 5; do
    ((a < b)) || continue
    differ=$(compare -metric AE "$scratch/caption$a.png" "$scratch/caption$b.png" null: 2>&1)
    [ "${differ%% *}" != 0 ] || fail "lbl_mode shows the same caption in modes $a and $b"
  done
done

# The About window by its access key, closed by Escape.
choose_item alt+h 0
if until_true 10 has_window '^Orvane$'; then
  about=$(window_named '^Orvane$')
  # Wine draws a tool window's own small caption and border around its 382 x 237 client area.
  size=$(geometry "$about")
  echo "About window $size"
  frame_w=$((${size%%x*} - 382))
  rest=${size#*x}
  frame_h=$((${rest%%+*} - 237))
  ((frame_w >= 0 && frame_w <= 16 && frame_h >= frame_w && frame_h <= 40)) ||
    fail "About window is $size: no 382 x 237 client area in it"
  # Wine tells the window manager neither a fixed size nor, always, which window Windows made
  # active: what the window asks for is checked here, and Escape alone must reach it.
  asks_no_minimise_or_maximise "the About window" "$about"
  [[ $(xprop -id "$about" _NET_WM_STATE) == *SKIP_TASKBAR* ]] || fail "the About window has a taskbar button"
  sleep 0.3
  import -window "$about" "$shots/about.png" || fail "no screenshot of the About window"
  key Escape
  until_true 10 no_window '^Orvane$' || fail "Escape right after opening left the About window open"
else
  fail "no About window after Alt+H"
fi

# Closing the main window leaves the About window on the screen, and the program ends when it
# is closed too. (On Windows the About window has no minimise at all; wine does not pass the
# window manager's minimising of it on to the program, so that case is the Linux test's.)
xdotool windowactivate --sync "$main"
choose_item alt+h 0
until_true 10 has_window '^Orvane$' || fail "no About window on the second opening"
about=$(window_named '^Orvane$')
wmctrl -i -c "$main"
until_true 10 no_window "$main_title" || fail "the main window did not close"
sleep 0.5
kill -0 "$app" 2> /dev/null || fail "orvane.exe ended while the About window was open"
is_mapped "$about" || fail "the About window left the screen with the main window"
wmctrl -i -c "$about"
wait_for_exit "$app"
[ "$exit_status" = 0 ] ||
  fail "orvane.exe did not exit with status 0 (status '${exit_status:-still running}')"
finish "orvane.exe under wine"
