#!/usr/bin/env bash
# Installs what is missing, builds a release, and starts the game in a window.
# Any arguments go to the game (for example: tools/play.sh --headless --seconds 5 --report -).
set -euo pipefail
cd "$(dirname "$0")/.."

"tools/install-deps.sh"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUNESTORM_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target runestorm
exec build-release/app/runestorm "$@"
