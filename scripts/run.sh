#!/usr/bin/env bash
# Installs what is missing, builds Vantor and starts it. Any arguments are map files to open.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"

exec "$build/bin/vantor" "$@"
