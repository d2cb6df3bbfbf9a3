#!/usr/bin/env bash
# Drags a word out of the notes of the real program onto the item's title, on a virtual X display, with a
# first step that leaves the notes: the drop must end the drag, so that the next click, key and Save are
# the user's. The saved map must hold the title with the word, the word once, no longer in the notes, and
# the key typed after the drag in System/Version.
#
# usage: notesdrag.sh VANTOR_BINARY MAPITEMS_BINARY MAP_FILE
# MAP_FILE must hold the workstation "Front Desk" where the seed map has it.
set -uo pipefail
vantor=$1
mapitems=$2
map=$3
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "notesdrag: $tool is missing"; exit 1; }
done

work=$(mktemp -d -t vantor-drag.XXXXXX)
xvfb=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "notesdrag: FAILED: $*"
  [ -s "$work/vantor.log" ] && { echo "--- vantor.log"; tail -n 20 "$work/vantor.log"; }
  exit 1
}
wait_for() { # seconds, command...: the bound is time on the clock, however slow each look is
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
wait_for 60 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

saved=$work/drag.vnt
cp "$map" "$saved"
"$vantor" "$saved" >"$work/vantor.log" 2>&1 &
app=$!
main_window() { xdotool search --all --onlyvisible --pid "$app" --name '^drag\.vnt$' 2>/dev/null | head -n 1; }
has_main_window() { [ -n "$(main_window)" ]; }
wait_for 120 has_main_window || fail "no main window shows the map"
window=$(main_window)
# The map is drawn once the loading window has gone; until then a click on the map finds nothing.
loading() { xdotool search --all --onlyvisible --pid "$app" --name '^Vantor$' 2>/dev/null | grep -q .; }
wait_for 60 eval '! loading' || fail "the loading window stayed"
sleep 2
xdotool windowfocus --sync "$window" 2>/dev/null
eval "$(xdotool getwindowgeometry --shell "$window")"
# Places in the window, as the main window lays out its side panel and the seed map draws its items.
at() { echo "$((X + $1)) $((Y + $2))"; }
front_desk=$(at 378 225)
notes_first_line=$(at 140 350)
item_name=$(at 185 97)
system_version=$(at 185 422)

# Front Desk selected; its notes made "abcd", selected by Home and Shift+End.
xdotool mousemove $front_desk click 1
sleep 1
xdotool mousemove $(at 170 385) click 1
sleep 0.5
xdotool key ctrl+a type abcd
xdotool key Home shift+End
sleep 0.5
# The drag: pressed on the selection, then ten steps up onto Item Name, the first one out of the notes.
read -r fromx fromy <<<"$notes_first_line"
read -r tox toy <<<"$item_name"
xdotool mousemove "$fromx" "$fromy" mousedown 1
sleep 0.3
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((fromx + (tox - fromx) * step / 10)) $((fromy + (toy - fromy) * step / 10))
  sleep 0.1
done
xdotool mouseup 1
sleep 1
# The user goes on: a click into System/Version, a key, and Save.
before=$(stat -c %Y.%s "$saved")
xdotool mousemove $system_version click 1
sleep 0.5
xdotool key End type W
xdotool key ctrl+s
changed() { [ "$(stat -c %Y.%s "$saved")" != "$before" ] && "$mapitems" "$saved" | grep -q $'\t.*W'; }
wait_for 60 changed || fail "Save was not taken after the drag: the map was not written with the key typed after it"

items=$("$mapitems" "$saved") || fail "the saved map cannot be read"
line=$(grep $'\t.*W' <<<"$items" | head -n 1)
title=${line%%$'\t'*}
rest=${line#*$'\t'}
system=${rest%%$'\t'*}
notes=${rest#*$'\t'}
echo "notesdrag: saved title \"$title\", System/Version \"$system\", notes \"$notes\""
[[ $title == *abcd* ]] || fail "the title did not take the dropped word"
[[ $title == *abcd*abcd* ]] && fail "the word was dropped twice"
[[ $notes == *abcd* ]] && fail "the notes kept the word a move took out"
[[ $system == *W ]] || fail "System/Version did not take the key typed after the drag"

# Quit is the user's too.
xdotool key ctrl+q
wait_for 120 eval '! kill -0 "$app" 2>/dev/null' || fail "the program did not end on Quit after the drag"
wait "$app"
status=$?
app=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "notesdrag: passed"
