#!/usr/bin/env bash
# Installs what is missing, builds Vantor and starts it. Any arguments are map files to open.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"

app="$build/src/app/vantor"
if [ ! -x "$app" ]; then
  echo "This build of Vantor has no application window; scripts/test.sh runs what it has." >&2
  exit 1
fi
exec "$app" "$@"
