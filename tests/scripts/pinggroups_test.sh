#!/usr/bin/env bash
# The test command's hold on the ping group setting, on a stand-in for the system's file: runs that
# overlap, end at once or are killed outright leave the host's own value behind.
#
# usage: pinggroups_test.sh PINGGROUPS_SH
set -uo pipefail
set -m # the runs below take INT as a run started from a terminal does
script=$1
work=$(mktemp -d -t vantor-pinggroups.XXXXXX)
runs=()
cleanup() {
  for run in "${runs[@]}"; do kill -9 "$run" 2>/dev/null; done
  for sleeper in "$work"/*.sleep; do [ -f "$sleeper" ] && kill "$(cat "$sleeper")" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

export VANTOR_PING_RANGE=$work/ping_group_range VANTOR_PING_STATE=$work/state
host="1	0"
widened="0 2147483647"
echo "$host" >"$VANTOR_PING_RANGE"

fail() { echo "pinggroups: FAILED: $*"; exit 1; }
range() { cat "$VANTOR_PING_RANGE"; }
wait_for() { # seconds, command...
  local limit=$(($1 * 10))
  shift
  for _ in $(seq "$limit"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
# A run that widens the setting and then waits until it is ended; its process id in $run.
start_run() {
  bash -c 'source "$1"; ping_groups_widen || exit 1
           sleep 600 </dev/null >/dev/null 2>&1 &
           echo $! >"$2/$$.sleep"; touch "$2/$$.up"; wait $!' run "$script" "$work" &
  run=$!
  runs+=("$run")
  wait_for 20 test -e "$work/$run.up" || fail "a run did not widen the setting"
}
end_run() { # signal
  kill -"$1" "$run"
  wait_for 20 eval '! kill -0 '"$run" || fail "a run did not end on $1"
}

# Two runs overlap; the first to end leaves the setting wide for the other, the last puts it back.
start_run; first=$run
[ "$(range)" = "$widened" ] || fail "the first run did not widen the setting: $(range)"
start_run; second=$run
run=$first; end_run TERM
[ "$(range)" = "$widened" ] || fail "the first run to end narrowed the setting under the second: $(range)"
run=$second; end_run INT
[ "$(range)" = "$host" ] || fail "the last run did not put the host's value back: $(range)"

# A run killed outright cannot put anything back; the next run keeps the host's value, not the wide one.
start_run; end_run KILL
[ "$(range)" = "$widened" ] || fail "the killed run's setting is not the one expected: $(range)"
start_run; end_run TERM
[ "$(range)" = "$host" ] || fail "the run after a killed one did not put the host's value back: $(range)"

# A run that ends by itself.
bash -c 'source "$1"; ping_groups_widen; [ "$(cat "$VANTOR_PING_RANGE")" = "0 2147483647" ]' run "$script" ||
  fail "a run that ends by itself did not widen the setting"
[ "$(range)" = "$host" ] || fail "a run that ends by itself did not put the host's value back: $(range)"
echo "pinggroups: passed"
