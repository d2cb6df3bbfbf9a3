#!/usr/bin/env bash
# Stops the servers that start.sh started in the folder given, by the process ids they recorded.
set -uo pipefail
dir=$1
if [ -f "$dir/pop3/dovecot.conf" ]; then
  dovecot -c "$dir/pop3/dovecot.conf" stop 2>/dev/null || true
fi
if [ -f "$dir/smtp/pid" ]; then
  kill "$(cat "$dir/smtp/pid")" 2>/dev/null || true
fi
if [ -f "$dir/pop3-run" ]; then
  run=$(cat "$dir/pop3-run")
  case "$run" in
  /tmp/vantor-dovecot.*) rm -rf "$run" ;;
  esac
fi
exit 0
