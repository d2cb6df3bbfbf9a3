#!/usr/bin/env bash
# Starts the real program on a virtual X display and drives it as a user would: it must come up with
# its loading window and then its start window, take a map file handed over by a second start, and end
# on the Quit command with exit status 0, writing the preferences when it quits with a map open. Under a
# file size limit that the map passes, its Save must fail with a message, leaving the program running and
# the map's file whole.
#
# Every step waits for the state it needs, a window coming or going, up to a generous bound, so a busy
# machine makes the run slower, never wrong. Everything the program writes stays in the run's folder.
#
# usage: smoke.sh VANTOR_BINARY [MAP_FILE]
# Without a map file only the start and the Quit from the start window are run.
vantor_binary=$1
map=${2:-}
source "$(dirname "$0")/session.sh"
session_start smoke "$vantor_binary"

# The program's visible windows titled $1 that have the window type $2 (DIALOG, NORMAL) and, when $3
# is given, not that type; none is a failure.
windows_of() {
  local found=1 w types
  for w in $(xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null); do
    types=$(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
    grep -q "_NET_WM_WINDOW_TYPE_$2\b" <<<"$types" || continue
    [ -n "${3:-}" ] && grep -q "_NET_WM_WINDOW_TYPE_$3\b" <<<"$types" && continue
    echo "$w"
    found=0
  done
  return $found
}
# The loading window is a dialog, the start window a plain window; both are titled "Vantor".
loading_window() { windows_of Vantor DIALOG; }
start_window() { windows_of Vantor NORMAL DIALOG; }
loading_or_start_window() { loading_window || start_window; }

start_and_wait_for_start_window() {
  "$vantor" >"$work/vantor.log" 2>&1 &
  app=$!
  # The loading window shows for about half a second: a slow machine may see the start window first.
  wait_for 120 loading_or_start_window || fail "no loading window came up"
  wait_for 120 start_window || fail "no start window after the loading window"
  wait_for 60 absent loading_window || fail "the loading window stayed"
}
prefs="$XDG_CONFIG_HOME/Vantor/Vantor Preferences"

# 1. Up to the start window, and Quit there: no preferences are written.
start_and_wait_for_start_window
echo "smoke: the loading window, then the start window came up"
[ -d "$XDG_DATA_HOME/Vantor/Item Icons" ] || fail "the icon library was not made in the user's data folder"
quit_with_ctrl_q "$(start_window | head -n 1)"
[ -f "$prefs" ] && fail "quitting from the start window wrote preferences"
echo "smoke: Quit from the start window ended the program"

[ -z "$map" ] && { echo "smoke: passed"; exit 0; }

# 2. A second start hands its file to the first and ends at once; the map opens in the main window.
start_and_wait_for_start_window
timeout 120 "$vantor" "$map" >"$work/second.log" 2>&1 || fail "the second start did not hand its file over"
name=$(basename "$map")
main_window() { windows_of "$name" NORMAL DIALOG; }
wait_for 120 main_window || fail "no main window shows the map handed over"
wait_for 60 absent start_window || fail "the start window stayed after the map was opened"
echo "smoke: the map handed over by a second start is open in the main window"
quit_with_ctrl_q "$(main_window | head -n 1)"
[ -f "$prefs" ] || fail "quitting with a map open wrote no preferences"
echo "smoke: the map handed over was read, and Quit with it open wrote the preferences"

# 3. Under a file size limit (in blocks of 1024 bytes) that the map passes, Save fails with the writer's
# message; the program runs on and the map's file stays as it was.
limited=$work/limited.vnt
cp "$map" "$limited"
[ "$(stat -c %s "$limited")" -gt 2048 ] || fail "the map is too small to pass the file size limit"
(ulimit -f 2 && exec "$vantor" "$limited") >"$work/limited.log" 2>&1 &
app=$!
limited_window() { windows_of limited.vnt NORMAL DIALOG; }
wait_for 120 limited_window || fail "no main window shows the map under the file size limit"
wait_for 60 absent loading_window || fail "the loading window stayed"
xdotool windowfocus --sync "$(limited_window | head -n 1)" 2>/dev/null
xdotool key ctrl+s
message_box() { windows_of Vantor DIALOG; }
save_answered() { ! kill -0 "$app" 2>/dev/null || message_box; }
wait_for 60 save_answered || fail "the save past the file size limit was not reported"
kill -0 "$app" 2>/dev/null || fail "the program ended on the save past the file size limit"
cmp -s "$map" "$limited" || fail "the failed save changed the map's file"
xdotool windowfocus --sync "$(message_box | head -n 1)" 2>/dev/null
xdotool key Return
wait_for 60 absent message_box || fail "the message of the failed save did not close"
quit_with_ctrl_q "$(limited_window | head -n 1)"
echo "smoke: a save past the file size limit was reported and the program ran on"
echo "smoke: passed"
