#!/usr/bin/env bash
# Starts the POP3 server on loopback, runs the mail benchmark with the arguments given, and stops it.
# Usage: bench/mail_bench.sh BUILD_DIR [benchmark arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift
peers=$(mktemp -d -t vantor-mailpeers.XXXXXX)
trap 'bash "$here/../tests/mailpeers/stop.sh" "$peers"; rm -rf "$peers"' EXIT
bash "$here/../tests/mailpeers/start.sh" "$peers"
VANTOR_MAIL_PEERS=$peers/env "$build/bench/vantor_mail_bench" "$@"
