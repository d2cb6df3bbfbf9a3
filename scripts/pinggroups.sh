# shellcheck shell=bash
# Sourced by test.sh. The ping tests send echo requests to 127.0.0.1 over the unprivileged ICMP datagram
# socket that the program prefers, which the system gives only to the groups in ping_group_range.
# ping_groups_widen allows every group for the length of a run; the host's own value comes back when the
# last of the runs that overlap ends, however it ends.
#
# Under a lock each run adds itself to a list of users, and the first one keeps the host's own value in
# a state file; the last one to leave, at its exit or on INT or TERM, puts that value back. A run that was
# killed outright leaves its entry behind, which the next run clears away as it finds its process gone;
# the saved value outlives it, so the widened setting is never taken for the host's own.

ping_range=${VANTOR_PING_RANGE:-/proc/sys/net/ipv4/ping_group_range}
ping_state=${VANTOR_PING_STATE:-/run/vantor-tests}
ping_groups_all="0 2147483647"

# The live entries of the list of users; with "leave", this run's own is left out.
ping_users() {
  local pid
  [ -f "$ping_state/users" ] || return 0
  while read -r pid; do
    [ -n "$pid" ] || continue
    kill -0 "$pid" 2>/dev/null || continue
    [ "${1:-}" = leave ] && [ "$pid" = $$ ] && continue
    echo "$pid"
  done <"$ping_state/users"
}

ping_groups_restore() {
  (
    flock 9
    ping_users leave >"$ping_state/users.new"
    mv "$ping_state/users.new" "$ping_state/users"
    if [ ! -s "$ping_state/users" ] && [ -f "$ping_state/saved" ]; then
      cat "$ping_state/saved" >"$ping_range" && rm -f "$ping_state/saved"
    fi
  ) 9>"$ping_state/lock"
}

# Widens the setting and arranges for its return; false, changing nothing, where it cannot.
ping_groups_widen() {
  [ -w "$ping_range" ] && command -v flock >/dev/null && mkdir -p "$ping_state" || return 1
  (
    flock 9
    [ -f "$ping_state/saved" ] || cat "$ping_range" >"$ping_state/saved"
    { ping_users; echo $$; } >"$ping_state/users.new"
    mv "$ping_state/users.new" "$ping_state/users"
    echo "$ping_groups_all" >"$ping_range"
  ) 9>"$ping_state/lock"
  trap ping_groups_restore EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
