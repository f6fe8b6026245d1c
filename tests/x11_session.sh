# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# Sourced by the real-window tests: a private X display (Xvfb at 96 dpi) with a window manager,
# and the small helpers they share. Everything started here ends with the test.

pids=()
scratch=$(mktemp -d)
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
finish() {  # name of the test
  if ((failures)); then
    echo "$1: $failures failed"
    exit 1
  fi
  echo "$1: every check passed"
}

until_true() {  # seconds, command...: polls the command until it succeeds
  local tries=$(($1 * 20))
  shift
  until "$@" > /dev/null 2>&1; do
    tries=$((tries - 1))
    ((tries > 0)) || return 1
    sleep 0.05
  done
}

# Keys as a person types them, a little apart; a test may set key_delay (milliseconds).
key_delay=40
key() { xdotool key --delay "$key_delay" "$@"; }

window_named() { xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
no_window() { [ -z "$(window_named "$1")" ]; }
active_is() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }
is_mapped() { xwininfo -id "$1" 2> /dev/null | grep -q 'Map State: IsViewable'; }
geometry() {  # window id: "WIDTHxHEIGHT+X+Y"
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'
}
# The main window's X window holds the menu bar above the 586 x 433 client area of the layout.
# Sets menu to the menu bar's height.
menu=0
check_main_client_area() {  # window
  local size width rest height
  size=$(geometry "$1")
  width=${size%%x*}
  rest=${size#*x}
  height=${rest%%+*}
  menu=$((height - 433))
  echo "main window $size (menu bar $menu pixels)"
  [ "$width" = 586 ] || fail "main window is $width pixels wide, not 586"
  ((menu >= 15 && menu <= 40)) ||
    fail "main window is $height high: no 433-pixel client area under a menu bar"
}
# What a window asks of the window manager in its Motif hints (flags, functions, decorations):
# functions given, without MINIMIZE (8), MAXIMIZE (16) or ALL (1), and no minimise (32) or
# maximise (64) button among the decorations.
asks_no_minimise_or_maximise() {  # what, window
  local motif
  read -r -a motif <<< "$(xprop -id "$2" _MOTIF_WM_HINTS 2> /dev/null | sed 's/.*= //; s/,/ /g')"
  if ((${#motif[@]} < 3)); then
    fail "$1 asks nothing of the window manager: no _MOTIF_WM_HINTS"
  elif ! ((motif[0] & 1)) || ((motif[1] & (1 | 8 | 16))) || ((motif[2] & (1 | 32 | 64))); then
    fail "$1 asks for minimise or maximise: _MOTIF_WM_HINTS ${motif[*]}"
  fi
}
# What the window manager lets the user do with a window: close it, but neither minimise nor
# maximise it. openbox 3.6 offers minimise for every dialog and tool window whatever the window
# asks (it reads the Motif hints for move and resize only), so there the window's own request is
# what can be checked.
no_minimise_or_maximise() {  # what, window
  local actions
  actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS 2> /dev/null)
  [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "$1: the window manager offers no close: $actions"
  [[ $actions != *MAXIMIZE* ]] || fail "$1 can be maximised: $actions"
  if [[ $actions == *MINIMIZE* && $(wmctrl -m) == *Openbox* ]]; then
    asks_no_minimise_or_maximise "$1" "$2"
    echo "known: openbox offers $1 minimise, which the window does not ask for"
  else
    [[ $actions != *MINIMIZE* ]] || fail "$1 can be minimised: $actions"
  fi
}

# How many windows the screen shows that no window manager manages: menus and other pop-ups.
popups_shown() {
  local window count=0
  for window in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xwininfo -id "$window" 2> /dev/null |
      grep -q -z 'Map State: IsViewable.*Override Redirect State: yes' && count=$((count + 1))
  done
  echo "$count"
}
more_popups_than() { (($(popups_shown) > $1)); }
popups_at_most() { (($(popups_shown) <= $1)); }
# Opens a menu by its access key, goes down to an item and chooses it, waiting for the menu to
# open and to close.
choose_item() {  # access key, steps down
  local before i
  before=$(popups_shown)
  key "$1"
  until_true 10 more_popups_than "$before" || fail "$1 opened no menu"
  for ((i = 0; i < $2; i++)); do key Down; done
  key Return
  until_true 10 popups_at_most "$before" || fail "the menu of $1 stayed open"
}

exit_status=
# shellcheck disable=SC2034  # exit_status is read by the tests that source this
wait_for_exit() {  # pid of a child: waits up to 10 s and sets exit_status, empty if it still runs
  local _
  exit_status=
  for _ in $(seq 200); do
    # Gone, or a zombie (which kill -0 would still find) until it is waited for.
    if [[ ! $(ps -o stat= -p "$1" 2> /dev/null) =~ ^[^Z] ]]; then
      wait "$1"
      exit_status=$?
      return
    fi
    sleep 0.05
  done
}

# A display of our own, numbered by Xvfb itself, and a window manager on it (openbox, or the one
# window_manager names); stop_display ends both, so that a test can start another display of
# another size or with another window manager.
display_pids=()
start_display() {
  rm -f "$scratch/display"
  Xvfb -displayfd 3 -screen 0 ${screen_size:-1024x768}x24 -dpi 96 -nolisten tcp 3> "$scratch/display" \
    > /dev/null 2>&1 &
  pids+=($!)
  display_pids=($!)
  until_true 10 test -s "$scratch/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
  DISPLAY=:$(head -n 1 "$scratch/display")
  export DISPLAY
  until_true 10 xdpyinfo || { echo "FAIL: no X display at $DISPLAY"; exit 1; }
  # A loaded machine (two cores, Chromium beside) may take a while to start it; one that ended
  # at once (it met the display still settling) is started once more. Its own words say why
  # when it never comes.
  local wm _
  for _ in 1 2; do
    "${window_manager:-openbox}" --sm-disable > "$scratch/window-manager.log" 2>&1 &
    wm=$!
    pids+=("$wm")
    display_pids+=("$wm")
    for _ in $(seq 300); do
      wmctrl -m > /dev/null 2>&1 && return 0
      kill -0 "$wm" 2> /dev/null || break
      sleep 0.1
    done
    # Still there but never ready: another beside it would only fight it.
    kill -0 "$wm" 2> /dev/null && break
  done
  echo "FAIL: the window manager did not start: $(tr '\n' ' ' < "$scratch/window-manager.log")"
  exit 1
}
stop_display() {
  local pid
  for pid in "${display_pids[@]}"; do kill "$pid" 2> /dev/null; done
  for pid in "${display_pids[@]}"; do wait "$pid" 2> /dev/null; done
  display_pids=()
}
