#!/usr/bin/env bash
# Drags a word out of the notes of the real program onto the item's title, on a virtual X display, with a
# first step that leaves the notes: the drop must end the drag, so that the next click, key and Save are
# the user's. The saved map must hold the title with the word, the word once, no longer in the notes, and
# the key typed after the drag in System/Version.
#
# usage: notesdrag.sh VANTOR_BINARY MAPITEMS_BINARY MAP_FILE
# MAP_FILE must hold the workstation "Front Desk" where the seed map has it.
vantor_binary=$1
mapitems=$2
map=$3
source "$(dirname "$0")/session.sh"
session_start notesdrag "$vantor_binary"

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
wait_for 60 absent loading || fail "the loading window stayed"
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
quit_with_ctrl_q "$window"
echo "notesdrag: passed"
