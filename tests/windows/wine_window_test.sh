#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# orvane.exe in a real window under wine, on a display of its own with a window manager, driven
# by keyboard as a person would. Tab and Shift+Tab walk each panel's focus order (as
# tests/focus_walk.py sees it on the screen). Each calculate button's result is read back from
# its box (by selecting and copying it) and compared with what the Linux build's calculators
# give for the same texts. A small probe run under wine reads Windows' own view of the windows (styles,
# owners, client areas and the foreground window), which can differ from what wine tells X. Then
# the program runs again at 96, 120, 144 and 192 dpi, under Windows' high-contrast colours (each
# caption's contrast measured on the screen), and at 192 dpi on a 1024 x 768 screen,
# too small for it. A screenshot of every mode and of the About window at each dpi lands in the
# given folder; the wine prefix of the last run is kept beside it, in wine-prefix (each run
# starts from a fresh one).
set -uo pipefail
exe=$1
click=$2
probe=$3
shots=$4
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/x11_session.sh
source "$here/x11_session.sh"
mkdir -p "$shots"

export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
# The screen holds the main window at twice the scale.
screen_size=1600x1200
start_display

main_title=$(python3 "$here/written_out.py" title)
main_caption=$(python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from written_out import WINDOWS; print(WINDOWS["main"]["caption"])' "$here")
high_contrast=("Window 0 0 0" "WindowText 255 255 255" "ButtonFace 0 0 0" "ButtonText 255 255 255"
  "ButtonHilight 255 255 255" "ButtonLight 255 255 255" "ButtonShadow 128 128 128"
  "ButtonDkShadow 255 255 255" "GrayText 63 242 0" "Hilight 26 235 255" "HilightText 0 0 0"
  "Menu 0 0 0" "MenuText 255 255 255" "MenuBar 0 0 0" "MenuHilight 26 235 255"
  "InfoWindow 0 0 0" "InfoText 255 255 255" "Background 0 0 0" "WindowFrame 255 255 255"
  "HotTrackingColor 255 255 0")
app=
main=
# orvane.exe in a fresh wine prefix at the given dpi, without the Mono and Gecko installers'
# prompts, up to its main window.
start_exe() {  # dpi, [trace: record the files the program opens]
  export WINEPREFIX=$shots/../wine-prefix
  # An earlier run's wine may still be ending in this prefix.
  wineserver -k > /dev/null 2>&1
  rm -rf "$WINEPREFIX"
  wineboot --init > /dev/null 2>&1 || { echo "FAIL: wineboot could not make a prefix"; exit 1; }
  # Debian's wine has no Tahoma: let the dialog fonts of wine's own menus fall back to a Hangul
  # face, as Windows itself would show them. This is the test's Windows, not the program.
  for face in "MS Shell Dlg" "MS Shell Dlg 2" Tahoma; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v "$face" /t REG_SZ /d NanumGothic /f > /dev/null 2>&1
  done
  # The display scale, as Windows' settings set it.
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1
  # With colours=high-contrast, Windows' High Contrast Black, as its colour settings write it;
  # Windows turns the visual styles off with it, as here.
  local colour
  if [ "${colours:-}" = high-contrast ]; then
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive \
      /t REG_SZ /d 0 /f > /dev/null 2>&1
    for colour in "${high_contrast[@]}"; do
      wine reg add 'HKCU\Control Panel\Colors' /v "${colour%% *}" /t REG_SZ /d "${colour#* }" /f \
        > /dev/null 2>&1
    done
  fi
  wineserver -w
  local started shown
  started=$(date +%s.%N)
  if [ "${2:-}" = trace ]; then
    WINEDEBUG=+file wine "$exe" > /dev/null 2> "$scratch/files.log" &
  else
    wine "$exe" > /dev/null 2>&1 &
  fi
  app=$!
  pids+=("$app")
  until_true 60 has_window "$main_title" || { echo "FAIL: no main window at $1 dpi"; exit 1; }
  shown=$(date +%s.%N)
  main=$(window_named "$main_title")
  awk -v a="$started" -v b="$shown" -v d="$1" \
    'BEGIN { printf "main window after %.2f s at %d dpi\n", b - a, d }'
  # It opens active and in the foreground by itself: nothing here activates it.
  until_true 10 active_is "$main" || fail "the main window did not open active at $1 dpi"
  main_hwnd=$(handle "$(probe_window "$main_caption")")
  until_true 5 is_foreground "$main_hwnd" ||
    fail "the main window is not the foreground window at $1 dpi (Windows names $(foreground))"
}

# --- Windows' own view, through the probe ---------------------------------------------------
probe_list() { wine "$probe" list 2> /dev/null | tr -d '\r'; }
# The probe's line of the visible window with this title (or of any with it, given "any").
probe_window() {  # title [any]
  local visible=' visible=1 '
  [ "${2:-}" = any ] && visible=' '
  probe_list | grep "^window " | grep -- "$visible" | grep -F -- " title=$1" |
    awk -v t=" title=$1" 'substr($0, length($0) - length(t) + 1) == t' | head -n 1
}
field() { sed -n "s/.* $2=\([^ ]*\).*/\1/p" <<< "$1"; }  # line, name
handle() { awk '{print $2}' <<< "$1"; }
foreground() { probe_list | sed -n 's/^foreground //p'; }
# The visible window titled Orvane that the main window owns (a notice), or that it does not
# (the About window, owned by a hidden window of the program).
owned_window() {  # owned | not-owned
  probe_list | grep '^window .* visible=1 .* title=Orvane$' |
    awk -v main="$main_hwnd" -v want="$1" '{
      owner = ""; for (i = 1; i <= NF; ++i) if ($i ~ /^owner=/) owner = substr($i, 7)
      if ((owner == main) == (want == "owned")) { print; exit }
    }'
}
# Whether a frame (X,Y,RIGHT,BOTTOM) lies wholly within another.
frame_within() {  # inner, outer
  local a b
  IFS=, read -r -a a <<< "$1"
  IFS=, read -r -a b <<< "$2"
  ((a[0] >= b[0] && a[1] >= b[1] && a[2] <= b[2] && a[3] <= b[3]))
}
workarea() { probe_list | sed -n 's/^workarea //p'; }
# The open notice as Windows has it: a fixed frame, owned by the main window, in the foreground.
check_notice() {  # what
  local line
  line=$(owned_window owned)
  echo "probe, $1: $line"
  has_styles "$1" "$line" caption=1 sysmenu=1 thickframe=0 minimizebox=0 maximizebox=0 \
    owner="$main_hwnd"
  until_true 5 is_foreground "$(handle "$line")" ||
    fail "$1 is not the foreground window (Windows names $(foreground))"
}
# The menu bar's height at each dpi: Qt's own menu bar, sized by its font (MS Sans Serif 9.75 pt
# falling back to a Hangul face) and the Windows style's margins, not by the twips; the layout's
# 433 pixels at 96 dpi lie whole beneath it.
declare -A menu_height=([96]=21 [120]=27 [144]=31 [192]=42)
# The display scales Windows offers that the program is checked at, in this order.
dpis=(96 120 144 192)
# Each style word as the window must have it: caption=1 thickframe=0 ...
has_styles() {  # what, line, word=value...
  local what=$1 line=$2 word
  shift 2
  [ -n "$line" ] || { fail "$what: the probe found no such window"; return; }
  for word in "$@"; do
    [ "$(field "$line" "${word%=*}")" = "${word#*=}" ] ||
      fail "$what: ${word%=*} is $(field "$line" "${word%=*}"), not ${word#*=}"
  done
}
is_foreground() { [ "$(foreground)" = "$1" ]; }

start_exe 96 trace
# At its start the program opens nothing in a folder of the machine it was built on (Qt's prefix
# there, its cache, its build folder), and of the names with a drive, only its own folder's and
# Windows' own. The trace is of every process of wine's too: its fonts (under Z:\usr), its
# prefix, its menu builder's folders in HOME and the folder it started in are Windows' here, as
# are the folders above the program's, looked up on the way to it, and the pipes, devices and
# Unix-side names without a drive.
opened_elsewhere() {  # the program's folder, then the traced names on stdin, lower case
  local folder=$1 home prefix started name
  home=$(winepath -w "$HOME" 2> /dev/null | tr -d '\r')
  prefix=$(winepath -w "$WINEPREFIX" 2> /dev/null | tr -d '\r')
  started=$(winepath -w "$PWD" 2> /dev/null | tr -d '\r')
  home=${home,,} prefix=${prefix,,} started=${started,,}
  # A backslash in a pattern is written \\: a lone one would quote the letter after it.
  while read -r name; do
    case $name in
      *\\build-windows\\check | *\\build-windows\\check\\*) ;;
      *\\.cache\\orvane* | *orvane-qt* | *qt-build* | *qt-6.* | *\\build-windows\\*)
        echo "$name, a builder's folder"
        continue ;;
    esac
    case $name in
      [a-z]:\\*) ;;
      *) continue ;;
    esac
    case $name in
      "$folder" | "$folder"\\* | c:\\ | c:\\windows* | c:\\programdata* | c:\\users\\* | z:\\usr\\*) ;;
      "$prefix"\\* | "$started" | "$started"\\ | "$home" | "$home"\\.local | "$home"\\.local\\share*) ;;
      "$home"\\.config | "$home"\\.config\\menus*) ;;
      *) [[ $folder == "$name"\\* ]] || echo "$name, outside its folder and Windows' own" ;;
    esac
  done
}
folder=$(winepath -w "$(dirname "$exe")" 2> /dev/null | tr -d '\r')
opened=$(grep -o 'L"[^"]*"' "$scratch/files.log" | sed 's/^L"//; s/"$//; s/\\\\/\\/g; s/^\\??\\//; s/^\\\\?\\//' |
         LC_ALL=C sort -u)
[ -n "$opened" ] || fail "no file the program opened was traced"
grep -q -i -F "$folder\orvane.exe" <<< "$opened" || fail "the trace does not show the program itself"
while read -r elsewhere; do
  [ -z "$elsewhere" ] || fail "the program opened $elsewhere"
done <<< "$(opened_elsewhere "${folder,,}" <<< "${opened,,}")"
main_line=$(probe_window "$main_caption")
echo "probe: $main_line"
# A window of its own with a taskbar button: no owner, no tool window.
has_styles "the main window" "$main_line" caption=1 thickframe=1 minimizebox=1 maximizebox=1 \
  sysmenu=1 toolwindow=0 owner=0000000000000000
main_hwnd=$(handle "$main_line")

# The 586 x 433 client area under the menu bar, as on Linux, and the first box at its twips
# place in it: its top border 40 pixels into the panel, which is 80 pixels under the menu bar.
check_main_client_area "$main"
import -window "$main" "$scratch/start.png"
box_top=$(for y in $(seq $((menu + 110)) $((menu + 130))); do
  convert "$scratch/start.png" -format "%[fx:p{150,$y}.intensity < 0.8 ? $y : 0] " info:
done | tr ' ' '\n' | grep -v '^0$' | head -n 1)
[ "$box_top" = $((menu + 120)) ] ||
  fail "txt_체력's top border is at $box_top, not $((menu + 120)) (the menu bar is $menu pixels)"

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
  local presses=()
  if ((n > 0)); then for _ in $(seq "$n"); do presses+=(Tab); done; fi
  if ((n < 0)); then for _ in $(seq $((-n))); do presses+=(shift+Tab); done; fi
  ((${#presses[@]} == 0)) || key "${presses[@]}"
}
# An empty result box shows where the focus is under the Windows style too: Tabbed onto from
# txt_체력 (five stops on), txt_나중체력 at its twips place looks different from before.
result_box="89x24+344+$((menu + 120))"
convert "$scratch/start.png" -crop "$result_box" +repage "$scratch/unfocused.png"
tabs 5
sleep 0.5
import -window "$main" "$shots/focus-96dpi.png"
convert "$shots/focus-96dpi.png" -crop "$result_box" +repage "$scratch/focused.png"
changed=$(compare -metric AE "$scratch/unfocused.png" "$scratch/focused.png" null: 2>&1)
[ "${changed%% *}" -gt 0 ] 2> /dev/null ||
  fail "txt_나중체력 shows no focus when Tabbed onto under the Windows style ($changed pixels differ)"
tabs -5

# Tab and Shift+Tab round each panel: every stop in the panel's order, none outside it.
for mode in 1 2 3 4 5; do
  show_mode "$mode"
  python3 "$here/focus_walk.py" "$main" "$menu" "$mode" || fail "the focus order of mode $mode"
done

# The focused box's text, through the clipboard: select it all and copy, until the clipboard
# holds something new.
focused_text() {
  printf '%s' '<nothing copied>' | xclip -selection clipboard
  for _ in $(seq 40); do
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
  check_notice "the notice box"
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

# The About window by its access key: a fixed dialog, owned by a hidden window of the program
# (which keeps it off the taskbar) and never by the main window; the foreground window, so that
# Escape alone closes it.
choose_item alt+h 0
if until_true 10 has_window '^Orvane$'; then
  about=$(window_named '^Orvane$')
  size=$(geometry "$about")
  echo "About window $size"
  about_line=$(owned_window not-owned)
  echo "probe: $about_line"
  has_styles "the About window" "$about_line" caption=1 sysmenu=1 thickframe=0 minimizebox=0 \
    maximizebox=0 toolwindow=0 appwindow=0 owner_visible=0 client=382x237
  about_hwnd=$(handle "$about_line")
  owner=$(field "$about_line" owner)
  [[ $owner =~ [1-9a-fA-F] ]] || fail "the About window has no owner: it gets a taskbar button"
  [ "$owner" != "$main_hwnd" ] || fail "the About window is owned by the main window"
  until_true 5 is_foreground "$about_hwnd" ||
    fail "the About window is not the foreground window (Windows names $(foreground))"
  asks_no_minimise_or_maximise "the About window" "$about"
  [[ $(xprop -id "$about" _NET_WM_STATE) == *SKIP_TASKBAR* ]] || fail "the About window has a taskbar button"
  import -window "$about" "$shots/about.png" || fail "no screenshot of the About window"
  key Escape
  until_true 10 no_window '^Orvane$' || fail "Escape right after opening left the About window open"
else
  fail "no About window after Alt+H"
fi

# Open behind the main window, it comes back to the foreground when chosen again. Bringing the
# main window to the front by hand only sets the scene.
choose_item alt+h 0
until_true 10 has_window '^Orvane$' || fail "no About window on the second opening"
about_hwnd=$(handle "$(owned_window not-owned)")
wine "$probe" foreground "$main_hwnd" > /dev/null 2>&1
until_true 5 is_foreground "$main_hwnd" || fail "the main window could not be brought to the front"
xdotool windowactivate --sync "$main" 2> /dev/null
choose_item alt+h 0
until_true 5 is_foreground "$about_hwnd" ||
  fail "the About window, chosen again from behind the main window, is not the foreground window"
[ "$(probe_list | grep -c ' visible=1 .* title=Orvane$')" = 1 ] ||
  fail "choosing it again made a second About window"
key Escape
until_true 10 no_window '^Orvane$' || fail "Escape did not close the About window brought back"

# Closing the main window leaves the About window on the screen, and the program ends when it
# is closed too. (On Windows the About window has no minimise at all; wine does not pass the
# window manager's minimising of it on to the program, so that case is the Linux test's.)
xdotool windowactivate --sync "$main"
choose_item alt+h 0
until_true 10 has_window '^Orvane$' || fail "no About window on the third opening"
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

# --- Display scales --------------------------------------------------------------------------
# At each dpi both client areas are their twips sizes at that scale, within a pixel (the main
# window's under its menu bar, of the height the table above gives), a notice is owned by the
# main window and in the foreground, and no caption reaches the edge of its control: a caption
# cut short or wrapped out of its label would. A screenshot of each mode and of the About
# window is saved with the dpi in its name.
scaled() { awk -v v="$1" -v d="$2" 'BEGIN { printf "%d", v * d / 96 + 0.5 }'; }  # pixels, dpi
within_one() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }
# Fixed-size captions of the main window and of the About window, each with its mode (0 for the
# About window) and its twips place in its client area, as tests/windows.json writes them out:
# name, mode, left, top, width, height. The option buttons are not their panel's first, which
# has the focus and its focus frame.
mapfile -t captions < <(python3 "$here/written_out.py" place lbl_mode Label7 Label8 Label9 \
  Label10 opt_point_rogue opt_point_wizard opt_point_monk Label24 opt_ability_archer \
  opt_ability_bard lbl_ability_label opt_AEXP_궁사 opt_AEXP_소환사)
mapfile -t about_captions < <(python3 "$here/written_out.py" place lblTitle lblVersion \
  lblDescription Label1 lblDisclaimer)
((${#captions[@]} == 14 && ${#about_captions[@]} == 5)) ||
  fail "the written-out windows give no place for some caption"
# Whether the text inside a rectangle of a screenshot shows, starts at the rectangle's left edge
# (or, for an option button, after its indicator) and in its upper half (each caption is
# left-aligned at the top of its control: a control moved off its place, or a caption drawn
# below it, starts elsewhere), and stops short of its right and bottom edges.
caption_inside() {  # file, what, x, y, width, height, [indent: where the text begins]
  local file=$1 what=$2 x=$3 y=$4 w=$5 h=$6 indent=${7:-0} ink right bottom box left top
  ink=$(convert "$file" -crop "${w}x${h}+$x+$y" +repage -colorspace Gray -threshold 60% -negate \
        -format '%[fx:mean*w*h]' info:)
  right=$(convert "$file" -crop "1x${h}+$((x + w - 1))+$y" +repage -colorspace Gray \
          -threshold 60% -negate -format '%[fx:mean*h]' info:)
  bottom=$(convert "$file" -crop "${w}x1+$x+$((y + h - 1))" +repage -colorspace Gray \
           -threshold 60% -negate -format '%[fx:mean*w]' info:)
  [ "${ink%.*}" -gt 0 ] || { fail "$what shows no caption"; return; }
  [ "${right%.*}" = 0 ] && [ "${bottom%.*}" = 0 ] || fail "$what: its caption reaches its edge"
  # The ink's bounding box in the rectangle: WIDTHxHEIGHT+LEFT+TOP.
  box=$(convert "$file" -crop "${w}x${h}+$x+$y" +repage -colorspace Gray -threshold 60% \
        -format '%@' info: 2> /dev/null)
  local inkLeft=${box#*+} inkTop
  inkTop=${inkLeft#*+}
  inkLeft=${inkLeft%%+*}
  ((inkLeft >= indent - 3 && inkLeft <= indent + 2 && inkTop < h / 2)) ||
    fail "$what: its caption starts at $inkLeft,$inkTop in its control, not at its top left"
  # ... and none of it lies just left of the rectangle, as when the control stands further left.
  left=$(convert "$file" -crop "3x${h}+$((x - 3))+$y" +repage -colorspace Gray -threshold 60% \
         -negate -format '%[fx:mean*h*3]' info:)
  [ "${left%.*}" = 0 ] || fail "$what: its caption begins left of its control's place"
  # ... nor across its top row, as when the control stands higher.
  top=$(convert "$file" -crop "${w}x1+$x+$y" +repage -colorspace Gray -threshold 60% -negate \
        -format '%[fx:mean*w]' info:)
  [ "${top%.*}" = 0 ] || fail "$what: its caption reaches above its control's place"
}
# The main window's client area at a dpi: its twips size at that scale under its menu bar.
check_main_at() {  # dpi
  local dpi=$1 line client
  line=$(probe_window "$main_caption")
  [ "$(probe_list | sed -n 's/^dpi //p')" = "$dpi" ] || fail "wine does not run at $dpi dpi"
  client=$(field "$line" client)
  within_one "${client%x*}" "$(scaled 586 "$dpi")" ||
    fail "at $dpi dpi the main window's client area is $client, not $(scaled 586 "$dpi") wide"
  menu=${menu_height[$dpi]}
  within_one "${client#*x}" $(($(scaled 433 "$dpi") + menu)) ||
    fail "at $dpi dpi the main window's client area is $client, not $(($(scaled 433 "$dpi") + menu)) high (a $menu-pixel menu bar over $(scaled 433 "$dpi"))"
}
# Each mode's screenshot at a dpi, and every caption of the table whole in its control.
check_captions_at() {  # dpi
  local dpi=$1 mode row name x y w h indent
  for mode in 1 2 3 4 5; do
    show_mode "$mode"
    import -window "$main" "$shots/mode$mode-${dpi}dpi.png" || fail "no screenshot of mode $mode at $dpi dpi"
  done
  for row in "${captions[@]}"; do
    read -r name mode x y w h <<< "$row"
    # An option button's caption begins after its indicator: 20 pixels at 96 dpi.
    indent=0
    [[ $name == opt_* ]] && indent=$(scaled 20 "$dpi")
    caption_inside "$shots/mode$mode-${dpi}dpi.png" "$name at $dpi dpi" "$(scaled $((x / 15)) "$dpi")" \
      $((menu + $(scaled $((y / 15)) "$dpi"))) "$(scaled $((w / 15)) "$dpi")" "$(scaled $((h / 15)) "$dpi")" "$indent"
  done
}
# A refusal's notice at a dpi: owned by the main window, in the foreground, with a fixed frame.
check_notice_at() {  # dpi
  show_mode 2
  type_box 5; tabs 2; type_box 4; tabs 3; key space
  if until_true 10 has_window '^Orvane$'; then
    check_notice "the notice box at $1 dpi"
    key Return
    until_true 10 no_window '^Orvane$' || fail "Enter left the notice box open at $1 dpi"
  else
    fail "no notice box for a refusal at $1 dpi"
  fi
}
# The About window at a dpi: its client area at its twips size, and its captions whole.
check_about_at() {  # dpi
  local dpi=$1 about line want client outer left height top row name x y w h
  choose_item alt+h 0
  until_true 10 has_window '^Orvane$' || { fail "no About window at $dpi dpi"; return; }
  about=$(window_named '^Orvane$')
  line=$(owned_window not-owned)
  want="$(scaled 382 "$dpi")x$(scaled 237 "$dpi")"
  client=$(field "$line" client)
  within_one "${client%x*}" "${want%x*}" && within_one "${client#*x}" "${want#*x}" ||
    fail "at $dpi dpi the About window's client area is $client, not $want"
  sleep 0.3
  import -window "$about" "$shots/about-${dpi}dpi.png" || fail "no screenshot of the About window at $dpi dpi"
  # Wine's X window of the About window may hold wine's own frame around its client area: a
  # border at the sides and the bottom, and the caption above.
  outer=$(geometry "$about")
  left=$(((${outer%%x*} - ${client%x*}) / 2))
  height=${outer#*x}
  top=$((${height%%+*} - ${client#*x} - left))
  for row in "${about_captions[@]}"; do
    read -r name _ x y w h <<< "$row"
    caption_inside "$shots/about-${dpi}dpi.png" "$name at $dpi dpi" $((left + $(scaled $((x / 15)) "$dpi"))) \
      $((top + $(scaled $((y / 15)) "$dpi"))) "$(scaled $((w / 15)) "$dpi")" "$(scaled $((h / 15)) "$dpi")"
  done
  key Escape
  until_true 10 no_window '^Orvane$' || fail "Escape did not close the About window at $dpi dpi"
}
close_main() {  # dpi
  wmctrl -i -c "$main"
  wait_for_exit "$app"
  [ "$exit_status" = 0 ] || fail "orvane.exe at $1 dpi did not exit with status 0"
}

for dpi in "${dpis[@]}"; do
  start_exe "$dpi"
  check_main_at "$dpi"
  check_captions_at "$dpi"
  check_notice_at "$dpi"
  check_about_at "$dpi"
  close_main "$dpi"
done

# --- Windows' high-contrast colours ----------------------------------------------------------
# Every caption, and a box's text, stands out from what is behind it by at least 4.5:1 in every
# mode and in the About window, measured on the screen (tests/contrast.py).
measure_contrast() {  # shot, left, top, mode, [box]
  local measured
  measured=$(python3 "$here/contrast.py" "$@") ||
    fail "under Windows' high-contrast colours, $(grep '^FAIL' <<< "$measured" | sed 's/^FAIL: //') (mode $4; 0 is the About window)"
}
colours=high-contrast start_exe 96
type_box 1234; tabs 1  # the text measured without the caret in it
for mode in 1 2 3 4 5; do
  show_mode "$mode"
  import -window "$main" "$shots/mode$mode-high-contrast.png" ||
    fail "no screenshot of mode $mode under high-contrast colours"
  box=
  ((mode == 1)) && box=txt_체력
  measure_contrast "$shots/mode$mode-high-contrast.png" 0 "${menu_height[96]}" "$mode" $box
done
choose_item alt+h 0
if until_true 10 has_window '^Orvane$'; then
  sleep 0.3
  about=$(window_named '^Orvane$')
  client=$(field "$(owned_window not-owned)" client)
  outer=$(geometry "$about")
  left=$(((${outer%%x*} - ${client%x*}) / 2))
  height=${outer#*x}
  import -window "$about" "$shots/about-high-contrast.png" ||
    fail "no screenshot of the About window under high-contrast colours"
  measure_contrast "$shots/about-high-contrast.png" "$left" $((${height%%+*} - ${client#*x} - left)) 0
  key Escape
  until_true 10 no_window '^Orvane$' || fail "Escape did not close the About window"
else
  fail "no About window under high-contrast colours"
fi
close_main 96

# --- A screen too small for the windows ------------------------------------------------------
# At 192 dpi on a 1024 x 768 screen (a small laptop at 200 %) the main window lies on the
# screen and its panels scroll: Tab brings each calculate button into view and Space presses
# it. The About window, whose place would run past the screen's right edge, lies wholly on it.
stop_display
screen_size=1024x768
start_display
start_exe 192
line=$(probe_window "$main_caption")
echo "probe on a small screen: $line"
# Its frame, as Windows has it, wholly within the screen, to the pixel.
frame_within "$(field "$line" frame)" "$(workarea)" ||
  fail "on a 1024 x 768 screen the main window's frame $(field "$line" frame) runs past the screen $(workarea)"
# Each button: its mode, a text for the panel's first box or "-", and how many Tabs from the
# panel's first control reach the button (a group of option buttons is one stop of the Tab key).
# Each press gives a result or a notice.
window_changed() {
  import -window "$main" "$scratch/after.png" 2> /dev/null
  local differ
  differ=$(compare -metric AE "$scratch/before.png" "$scratch/after.png" null: 2>&1)
  [ "${differ%% *}" != 0 ]
}
# A notice, whatever its title: a visible window the main window owns.
notice_open() { probe_list | grep '^window .* visible=1 ' | grep -q " owner=$main_hwnd "; }
answered() { notice_open || window_changed; }
for row in "1 1000 3 cmd_체력계산" "2 5 5 cmd_obj_체력계산" "3 - 14 cmd_point_cal" \
           "4 - 3 cmd_ability" "5 - 4 cmd_AEXP_계산"; do
  read -r mode text steps name <<< "$row"
  show_mode "$mode"
  [ "$text" = - ] || type_box "$text"
  tabs "$steps"
  import -window "$main" "$scratch/before.png"
  key space
  if until_true 5 answered; then
    # Every notice the press brings, each closed by Enter (some refusals bring two); a notice
    # may follow the press's first change of the window.
    closed=0
    while until_true 1 notice_open && ((closed < 5)); do
      key Return
      closed=$((closed + 1))
      sleep 0.3
    done
    ! notice_open || fail "a notice stayed open after $name on a small screen"
  else
    fail "on a 1024 x 768 screen pressing $name gave neither a result nor a notice"
  fi
  import -window "$main" "$shots/mode$mode-192dpi-1024x768.png" ||
    fail "no screenshot of mode $mode on a small screen"
done
choose_item alt+h 0
if until_true 10 has_window '^Orvane$'; then
  sleep 0.3
  line=$(owned_window not-owned)
  frame_within "$(field "$line" frame)" "$(workarea)" ||
    fail "on a 1024 x 768 screen the About window's frame $(field "$line" frame) runs past the screen $(workarea)"
  import -window "$(window_named '^Orvane$')" "$shots/about-192dpi-1024x768.png" ||
    fail "no screenshot of the About window on a small screen"
  key Escape
else
  fail "no About window on a small screen"
fi
wmctrl -i -c "$main"
wait_for_exit "$app"
finish "orvane.exe under wine"
