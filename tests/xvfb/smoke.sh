#!/usr/bin/env bash
# Starts the real program on a virtual X display and drives it as a user would: it must come up with
# its loading window and then its start window, take a map file handed over by a second start, and end
# on the Quit command with exit status 0, writing the preferences when it quits with a map open.
#
# usage: smoke.sh VANTOR_BINARY [MAP_FILE]
# Without a map file only the start and the Quit from the start window are run.
set -uo pipefail
vantor=$1
map=${2:-}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing"; exit 1; }
done

work=$(mktemp -d -t vantor-smoke.XXXXXX)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# The sanitizers' leak check reports the X libraries' own caches; the tests under ctest check ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

n=99; while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

fail() { echo "smoke: FAILED: $*"; [ -f "$work/vantor.log" ] && tail -n 20 "$work/vantor.log"; exit 1; }

# A visible window of the program whose height is $1; its id.
window_of_height() {
  for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    h=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    [ "$h" = "$1" ] && { echo "$w"; return 0; }
  done
  return 1
}
window_of_height_either() { window_of_height "$1" || window_of_height "$2"; }
wait_for() { # seconds, command...
  local limit=$(( $1 * 10 )); shift
  for _ in $(seq "$limit"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

start_and_wait_for_start_window() {
  "$vantor" >"$work/vantor.log" 2>&1 &
  app=$!
  # The loading window shows for about half a second: a slow machine may see the start window first.
  wait_for 60 window_of_height_either 215 270 || fail "no loading window came up"
  wait_for 60 window_of_height 270 || fail "no start window after the loading window"
  window_of_height 215 >/dev/null && fail "the loading window stayed"
}
quit_with_ctrl_q() { # window
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool key --window "$1" ctrl+q
  for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not end on Quit"
  wait "$app"; status=$?
  app=
  [ "$status" = 0 ] || fail "the program ended with status $status"
}
prefs="$XDG_CONFIG_HOME/Vantor/Vantor Preferences"

# 1. Up to the start window, and Quit there: no preferences are written.
start_and_wait_for_start_window
echo "smoke: the loading window, then the start window came up"
quit_with_ctrl_q "$(window_of_height 270)"
[ -f "$prefs" ] && fail "quitting from the start window wrote preferences"
echo "smoke: Quit from the start window ended the program"

[ -z "$map" ] && { echo "smoke: passed"; exit 0; }

# 2. A second start hands its file to the first and ends at once; the map opens in the main window.
start_and_wait_for_start_window
timeout 30 "$vantor" "$map" >"$work/second.log" 2>&1 || fail "the second start did not hand its file over"
name=$(basename "$map")
wait_for 30 xdotool search --onlyvisible --pid "$app" --name "^$name\$" || fail "no main window shows the map handed over"
window_of_height 270 >/dev/null && fail "the start window stayed after the map was opened"
echo "smoke: the map handed over by a second start is open in the main window"
quit_with_ctrl_q "$(xdotool search --onlyvisible --pid "$app" --name "^$name\$" | head -n 1)"
[ -f "$prefs" ] || fail "quitting with a map open wrote no preferences"
echo "smoke: passed"
