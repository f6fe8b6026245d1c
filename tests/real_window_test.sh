#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Starts the built program in a real X11 window (Xvfb at 96 dpi, with the openbox window
# manager), drives it by keyboard as a person would, saves a screenshot of every mode and of the
# About window, walks each panel's focus order with Tab and Shift+Tab (tests/focus_walk.py), and
# checks through the window manager how its windows behave: which window is active, what the
# window manager lets the user do with each, and when the program ends.
set -uo pipefail
program=$1
shots=$2
source "$(dirname "$0")/x11_session.sh"
mkdir -p "$shots"
start_display

main_title=$(python3 "$(dirname "$0")/written_out.py" title)
app=
start_program() {  # [scale]
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=${1:-1} "$program" &
  app=$!
  pids+=("$app")
  until_true 20 has_window "$main_title" || { echo "FAIL: no main window"; exit 1; }
  main=$(window_named "$main_title")
  # Sending keys needs the main window active; this is not what these checks look at.
  until_true 5 active_is "$main" || xdotool windowactivate --sync "$main"
}
# The About window through its menu item, by the help menu's access key.
choose_maker() { choose_item alt+h 0; }
about_window() { window_named '^Orvane$'; }
# Whether the window manager stacks the About window above the main window.
about_above_main() {
  local stacking
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x')
  local main_at about_at
  main_at=$(grep -n -i "$(printf '0x%x' "$main")" <<< "$stacking" | cut -d: -f1)
  about_at=$(grep -n -i "$(printf '0x%x' "$about")" <<< "$stacking" | cut -d: -f1)
  [ -n "$main_at" ] && [ -n "$about_at" ] && ((about_at > main_at))
}
close_and_expect_exit() {  # window
  wmctrl -i -c "$1"
  wait_for_exit "$app"
  [ "$exit_status" = 0 ] ||
    fail "the program did not exit with status 0 (status '${exit_status:-still running}')"
}

start_program
check_main_client_area "$main"

# Each mode's screenshot, and Tab and Shift+Tab round its panel: every stop in the panel's
# order, none outside it.
for mode in 1 2 3 4 5; do
  choose_item alt+m $((mode - 1))
  import -window "$main" "$shots/mode$mode.png" || fail "no screenshot of mode $mode"
  python3 "$(dirname "$0")/focus_walk.py" "$main" "$menu" "$mode" || fail "the focus order of mode $mode"
done

# Under a dark theme every caption and a box's text stands out from what is behind it by at
# least 4.5:1, measured on the screen (tests/contrast.py), in every mode and in the About
# window: GNOME's Adwaita dark, through Qt's gtk3 platform theme, and qt6ct's darker scheme.
check_contrast_in() {  # name of the theme; the program's environment is the caller's
  local mode box ground measured
  wmctrl -i -c "$main"
  wait_for_exit "$app"
  start_program
  check_main_client_area "$main"
  xdotool type 1234
  key Tab  # the text measured without the caret in it
  for mode in 1 2 3 4 5; do
    choose_item alt+m $((mode - 1))
    import -window "$main" "$shots/mode$mode-$1.png" || fail "no screenshot of mode $mode, $1"
    # A theme that did not load would leave the light default, and every contrast as before.
    ground=$(convert "$shots/mode$mode-$1.png" -crop "1x1+4+$((menu + 4))" -format '%[fx:intensity]' info:)
    awk -v g="$ground" 'BEGIN { exit !(g < 0.3) }' ||
      fail "$1 gave no dark window (its intensity $ground): is its platform theme installed?"
    box=
    ((mode == 1)) && box=txt_체력
    measured=$(python3 "$(dirname "$0")/contrast.py" "$shots/mode$mode-$1.png" 0 "$menu" "$mode" $box) ||
      fail "under $1, $(grep '^FAIL' <<< "$measured" | sed 's/^FAIL: //') (mode $mode)"
  done
  choose_maker
  if until_true 10 has_window '^Orvane$'; then
    about=$(about_window)
    sleep 0.3
    import -window "$about" "$shots/about-$1.png" || fail "no screenshot of the About window, $1"
    measured=$(python3 "$(dirname "$0")/contrast.py" "$shots/about-$1.png" 0 0 0) ||
      fail "under $1, $(grep '^FAIL' <<< "$measured" | sed 's/^FAIL: //') (the About window)"
    key Escape
    until_true 10 no_window '^Orvane$' || fail "Escape left the About window open, $1"
  else
    fail "no About window under $1"
  fi
}
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark check_contrast_in adwaita-dark
mkdir -p "$scratch/config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
  > "$scratch/config/qt6ct/qt6ct.conf"
QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$scratch/config check_contrast_in qt6ct-darker
wmctrl -i -c "$main"
wait_for_exit "$app"
start_program

# Moved by the player partly off the screen, the main window stays where it was put: it is
# fitted onto the screen when it opens, not at every move.
left_of_screen() { (($(sed -n 's/.*Absolute upper-left X: *//p' <<< "$(xwininfo -id "$main")") < 0)); }
xdotool windowmove "$main" -200 100
until_true 5 left_of_screen || fail "moved to x = -200, the main window did not stay there"
sleep 0.3
left_of_screen || fail "moved to x = -200, the main window went back onto the screen"
xdotool windowmove "$main" 0 0

# A notice box: mode 2, a target HP below the current one. It offers only close.
choose_item alt+m 1
xdotool type 1120
key Tab Tab
xdotool type 1000
key Tab Tab Tab space
if until_true 10 has_window '^Orvane$'; then
  notice=$(window_named '^Orvane$')
  no_minimise_or_maximise "the notice box" "$notice"
  key Return
  until_true 10 no_window '^Orvane$' || fail "Enter left the notice box open"
else
  fail "a target below the current HP brought no notice box"
fi

# The About window opens active, with the caret on its OK button: Escape alone closes it.
choose_maker
if until_true 10 has_window '^Orvane$'; then
  about=$(about_window)
  [[ $(geometry "$about") == 382x237+* ]] || fail "About window is $(geometry "$about")"
  echo "About window $(geometry "$about")"
  until_true 5 active_is "$about" ||
    fail "the About window is not active after it opened (active: $(xdotool getactivewindow))"
  no_minimise_or_maximise "the About window" "$about"
  # A window of its own, transient for nothing, which the main window may cover; kept off the
  # taskbar by asking the window manager so.
  [[ $(xprop -id "$about" WM_TRANSIENT_FOR) != *window\ id* ]] ||
    fail "the About window is transient for the program: $(xprop -id "$about" WM_TRANSIENT_FOR)"
  [[ $(xprop -id "$about" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "the About window asks for a taskbar button: $(xprop -id "$about" _NET_WM_STATE)"
  import -window "$about" "$shots/about.png" || fail "no screenshot of the About window"
  key Escape
  until_true 10 no_window '^Orvane$' || fail "Escape right after opening left the About window open"
else
  fail "no About window after Alt+H"
fi

# Minimised anyway (some window managers ignore the hints), it comes back when chosen again.
choose_maker
until_true 10 has_window '^Orvane$' || fail "no About window on the second opening"
about=$(about_window)
xdotool windowminimize "$about"
until_true 5 eval '! is_mapped "$about"' || fail "the window manager did not minimise the About window"
xdotool windowactivate --sync "$main"
choose_maker
until_true 5 is_mapped "$about" || fail "a minimised About window stayed minimised when chosen again"
until_true 5 active_is "$about" || fail "the About window, chosen again, is not active"
[ "$(xdotool search --onlyvisible --name '^Orvane$' | wc -l)" = 1 ] ||
  fail "choosing it again made a second About window"

# Open behind the main window, it comes to the front and becomes active when chosen again.
# Activating the main window by hand only sets the scene; the About window's activation is what
# is checked.
xdotool windowactivate --sync "$main"
until_true 5 active_is "$main" || fail "the main window could not be brought to the front"
choose_maker
until_true 5 active_is "$about" ||
  fail "the About window, open behind the main window and chosen again, is not active"
until_true 5 about_above_main ||
  fail "the About window, chosen again, stays behind the main window"

# Closing the main window leaves the About window on the screen; the program ends with it.
wmctrl -i -c "$main"
until_true 10 no_window "$main_title" || fail "the main window did not close"
# That the program goes on can only be seen by giving it a moment to end.
sleep 0.3
kill -0 "$app" 2> /dev/null || fail "the program ended while the About window was open"
is_mapped "$about" || fail "the About window left the screen with the main window"
close_and_expect_exit "$about"

# Closing the main window while the About window is minimised brings the About window back.
start_program
choose_maker
until_true 10 has_window '^Orvane$' || fail "no About window in the second run"
about=$(about_window)
xdotool windowminimize "$about"
until_true 5 eval '! is_mapped "$about"' || fail "the window manager did not minimise the About window"
wmctrl -i -c "$main"
until_true 5 is_mapped "$about" ||
  fail "closing the main window left the minimised About window off the screen"
close_and_expect_exit "$about"

# At every scale that leaves room for it on the screen, the window still holds its whole client
# area under its menu bar and shows no scroll bar: at a fractional scale the window manager
# rounds the window's size to the steps Qt asks for. 1.25 and 1.5 on this 1024 x 768 screen,
# every scale up to 1.5 on a 1366 x 768 one (more does not fit it), and every scale up to 2 on a
# 1920 x 1080 one.
whole_client_area() {  # scale
  local width height need_width need_height
  read -r width height <<< "$(xwininfo -id "$main" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | tr '\n' ' ')"
  need_width=$(awk -v s="$1" 'BEGIN { print int(586 * s + 0.999) }')
  need_height=$(awk -v s="$1" -v m="$menu" 'BEGIN { print int((433 + m) * s + 0.999) }')
  ((width >= need_width && height >= need_height)) ||
    fail "at a scale of $1 the main window is ${width}x$height pixels, not ${need_width}x$need_height: its panels scroll"
}
for scale in 1.25 1.5; do
  start_program "$scale"
  whole_client_area "$scale"
  close_and_expect_exit "$main"
done
stop_display
screen_size=1366x768 start_display
for scale in 1 1.25 1.5; do
  start_program "$scale"
  whole_client_area "$scale"
  close_and_expect_exit "$main"
done
stop_display
screen_size=1920x1080 start_display
for scale in 1 1.25 1.5 1.75 2; do
  start_program "$scale"
  whole_client_area "$scale"
  close_and_expect_exit "$main"
done
stop_display
start_display

# At twice the scale the main window is larger than this 1024 x 768 screen: it shrinks onto the
# screen, the window manager's frame and all, though that frame is known only once it is shown;
# the About window opens on it too, to the pixel.
frame_on_screen() {  # window
  local left right top bottom info X Y WIDTH HEIGHT
  read -r left right top bottom <<< "$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')"
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
  WIDTH=$(sed -n 's/.*Width: *//p' <<< "$info")
  HEIGHT=$(sed -n 's/.*Height: *//p' <<< "$info")
  echo "window ${WIDTH}x$HEIGHT+$X+$Y, frame $left $right $top $bottom"
  ((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= 1024 && Y + HEIGHT + bottom <= 768))
}
start_program 2
until_true 5 frame_on_screen "$main" ||
  fail "at twice the scale the main window, framed, runs past the screen: $(frame_on_screen "$main")"
choose_maker
until_true 10 has_window '^Orvane$' || fail "no About window at twice the scale"
about=$(about_window)
until_true 5 frame_on_screen "$about" ||
  fail "at twice the scale the About window, framed, runs past the screen: $(frame_on_screen "$about")"
wmctrl -i -c "$about"
close_and_expect_exit "$main"

# Under metacity, which keeps a window transient for the program above all of the program's
# windows, the main window comes above the About window when the user activates it (by hand
# here: what is checked is the stacking that follows).
stop_display
window_manager=metacity start_display
start_program
choose_maker
until_true 10 has_window '^Orvane$' || fail "no About window under metacity"
about=$(about_window)
xdotool windowactivate --sync "$main"
until_true 5 eval '! about_above_main' || fail "under metacity the About window stays above the active main window"
wmctrl -i -c "$about"
close_and_expect_exit "$main"

finish "real window"
