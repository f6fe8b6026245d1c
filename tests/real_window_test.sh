#!/usr/bin/env bash
# Starts the built program in a real X11 window (Xvfb at 96 dpi, with a window manager), drives
# it by keyboard as a person would, saves a screenshot of every mode and of the About window,
# and checks that it exits cleanly when its windows are closed.
set -uo pipefail
program=$1
shots=$2
mkdir -p "$shots"

display=
for n in $(seq 90 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=:$n
    break
  fi
done
[ -n "$display" ] || { echo "FAIL: no free X display"; exit 1; }

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
until_true() {  # seconds, command...
  local tries=$(($1 * 10))
  shift
  until "$@" > /dev/null 2>&1; do
    tries=$((tries - 1))
    ((tries > 0)) || return 1
    sleep 0.1
  done
}
window_named() { xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
no_window() { [ -z "$(window_named "$1")" ]; }
geometry() {  # window id: "WIDTHxHEIGHT+X+Y" of its client area
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'
}

Xvfb "$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
until_true 10 xdpyinfo || { echo "FAIL: Xvfb did not start"; exit 1; }
openbox --sm-disable > /dev/null 2>&1 &
pids+=($!)
until_true 10 wmctrl -m || { echo "FAIL: the window manager did not start"; exit 1; }

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$program" &
app=$!
pids+=("$app")
until_true 20 has_window '^Orvane.v1\.11.$' || { echo "FAIL: no main window"; exit 1; }
main=$(window_named '^Orvane.v1\.11.$')
sleep 0.5

# The X window holds the menu bar above the 586 x 433 client area.
size=$(geometry "$main")
width=${size%%x*}
rest=${size#*x}
height=${rest%%+*}
menu=$((height - 433))
[ "$width" = 586 ] || fail "main window is $width pixels wide, not 586"
((menu >= 15 && menu <= 40)) || fail "main window is $height high: no 433-pixel client area under a menu bar"
echo "main window $size (menu bar $menu pixels)"

for mode in 1 2 3 4 5; do
  xdotool key alt+m
  sleep 0.5
  for ((i = 1; i < mode; i++)); do xdotool key Down; done
  xdotool key Return
  sleep 0.5
  import -window "$main" "$shots/mode$mode.png" || fail "no screenshot of mode $mode"
done

# The About window by its access keys: Alt+H, then its item.
xdotool key alt+h
sleep 0.5
xdotool key Return
until_true 10 has_window '^Orvane$' || fail "no About window after Alt+H"
about=$(window_named '^Orvane$')
if [ -n "$about" ]; then
  sleep 0.5
  [ "$(xdotool getwindowname "$about")" = Orvane ] || fail "About window title"
  echo "About window $(geometry "$about")"
  [[ $(geometry "$about") == 382x237+* ]] || fail "About window is $(geometry "$about")"
  import -window "$about" "$shots/about.png" || fail "no screenshot of the About window"
  xdotool windowactivate --sync "$about" key Escape
  until_true 10 no_window '^Orvane$' || fail "Escape left the About window open"
fi

wmctrl -i -c "$main"
status=
for _ in $(seq 100); do
  if ! kill -0 "$app" 2> /dev/null; then
    wait "$app"
    status=$?
    break
  fi
  sleep 0.1
done
[ "$status" = 0 ] || fail "the program did not exit with status 0 (status '${status:-still running}')"

if ((failures)); then
  echo "$failures failed"
  exit 1
fi
echo "real window: every check passed; screenshots in $shots"
