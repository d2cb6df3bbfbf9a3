# Sourced by the checks that drive the real program on a virtual X display: the run's folder, removed at the
# end with the program and the display; the user's folders inside it; the waits and the failure report;
# and the display itself. Every step waits for the state it needs up to a generous bound, so a busy
# machine makes a run slower, never wrong.
#
# usage: session_start NAME VANTOR_BINARY; then "$vantor" is the program to start and $app its process,
# which quit_with_ctrl_q WINDOW ends as the user does.
set -uo pipefail

session_name=
work=
xvfb=
app=
vantor=

session_cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
}

fail() {
  echo "$session_name: FAILED: $*"
  for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- ${log##*/}"; tail -n 20 "$log"; }; done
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
absent() { ! "$@"; }
quit_with_ctrl_q() { # window
  # Typed at the focused window, as a user types; a key sent to the window itself would name it still
  # when the release follows the window's end.
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool key ctrl+q
  wait_for 120 absent kill -0 "$app" || fail "the program did not end on Quit"
  wait "$app"
  status=$?
  app=
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

session_start() { # name, program
  session_name=$1
  for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "$session_name: $tool is missing"; exit 1; }
  done
  work=$(mktemp -d -t "vantor-$session_name.XXXXXX")
  trap session_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM

  # The user's folders of the run. Run from its build folder the program keeps its icon library beside
  # itself; a link to it in the run's folder, with its resources beside it as they are installed, makes it
  # keep the library in the run's data folder instead.
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$work/bin"
  chmod 700 "$XDG_RUNTIME_DIR"
  ln "$2" "$work/bin/vantor" 2>/dev/null || cp "$2" "$work/bin/vantor" || fail "cannot copy the program"
  ln -s "$(cd "$(dirname "$2")/.." && pwd)/share" "$work/share"
  vantor=$work/bin/vantor
  export QT_QPA_PLATFORM=xcb
  # The sanitizers' leak check reports the X libraries' own caches; the tests under ctest check ours.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

  # Xvfb takes a free display itself and names it once it accepts connections. It must not reset when its
  # last client leaves: a reset closes every connection whose setup the server has not answered yet, and
  # between the program's runs the only clients are the short looks of xdotool and xprop, so a program
  # starting as one of them ends would find no display.
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  wait_for 60 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
}
