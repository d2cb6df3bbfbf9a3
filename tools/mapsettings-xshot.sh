#!/usr/bin/env bash
# Drives the real program on a virtual display through the map settings, with screenshots: opens
# tests/data/seed-current.vnt (a copy), adds the network type "Optic" in red with width 5 on the Item Types
# tab, gives it to the item "Front Desk", saves, reads the map back and checks that its connection line is
# red; then makes the page 15 cm wide and answers the page-shrink warning with Move.
#
# usage: tools/mapsettings-xshot.sh VANTOR_BINARY OUT_DIR
# Needs /work/shared/tools/xshot (Xvfb, xdotool, imagemagick). The clicks are at the places the windows
# take on a 1280x900 screen; on a slow machine raise the sleeps.
set -euo pipefail
vantor=$1
out=$2
xshot=${XSHOT:-/work/shared/tools/xshot}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cp "$here/tests/data/seed-current.vnt" "$work/office.vnt"

open="sleep 3; mousemove 137 237 click 1; sleep 2; focus; type $work/office.vnt; key Return; sleep 3; focus"
settings="mousemove 105 8 click 1; sleep 1.5; mousemove 150 30 click 1; sleep 3; focus"

# The type added, its colour and width, given to the item, saved and read back.
steps() { tr '\n' ' ' <<< "$1"; } # xshot reads its steps from one line
XWAIT=20 XHOME=$work/home1 XSTEPS=$(steps "$open; $settings; shot layout; mousemove 617 282 click 1; sleep 1; shot email;
  mousemove 690 282 click 1; sleep 1; mousemove 635 323 click 1; sleep 1; type Optic; key Tab; sleep 1;
  mousemove 520 375 click 1; sleep 1; mousemove 739 387 click 1; sleep 2; focus;
  mousemove 775 514 click --repeat 3 1; type #ff0000; sleep 0.5; shot colour; mousemove 747 549 click 1; sleep 1;
  mousemove 746 430 click 1; sleep 1; key Down; key Down; key Down; key Return; sleep 1; shot types;
  mousemove 748 535 click 1; sleep 2; mousemove 388 225 click 1; sleep 1; mousemove 225 64 click 1; sleep 1;
  mousemove 194 197 click 1; sleep 1; key Down; key Down; key Return; sleep 1; mousemove 600 500 click 1;
  sleep 1; shot drawn; key ctrl+s; sleep 2; key ctrl+o; sleep 2; focus; type $work/office.vnt; key Return;
  sleep 3; focus; shot reread") "$xshot" "$out/types" -- "$vantor" >/dev/null
line=$(convert "$out/types-reread.png" -format '%[pixel:p{430,201}]' info:)
[ "$line" = "srgb(255,0,0)" ] || { echo "mapsettings: the line read back is $line, not red"; exit 1; }
echo "mapsettings: the new type's line is red after saving and reading back"

# The page made smaller: the warning, and Move.
XWAIT=20 XHOME=$work/home2 XSTEPS=$(steps "$open; $settings; mousemove 627 318 click --repeat 3 1; type 15;
  sleep 0.5; mousemove 748 535 click 1; sleep 2; focus; shot warning; key Tab; key space; sleep 2; focus;
  shot moved") \
  "$xshot" "$out/shrink" -- "$vantor" >/dev/null
echo "mapsettings: screenshots in $out"
