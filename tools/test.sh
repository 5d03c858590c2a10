#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   tools/test.sh              RelWithDebInfo build in build/
#   tools/test.sh --sanitize   AddressSanitizer + UBSan build in build-asan/
#   --build-only               build without running the tests
#   -DNAME=VALUE...            passed on to CMake, e.g. -DRUNESTORM_DEBUG_INFO=OFF
# JOBS caps the parallelism (default: the cores this process may run on).
set -euo pipefail
cd "$(dirname "$0")/.."

"tools/install-deps.sh"

dir=build
# Every option is given each time, so a setting from an earlier call with
# other -D values does not stay behind in the cache.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNESTORM_SANITIZE=OFF -DRUNESTORM_BENCH=ON -DRUNESTORM_DEBUG_INFO=ON)
run_tests=1
extra=()
for a in "$@"; do
  case "$a" in
    --sanitize)
      dir=build-asan
      flags=(-DCMAKE_BUILD_TYPE=Debug -DRUNESTORM_SANITIZE=ON -DRUNESTORM_BENCH=OFF -DRUNESTORM_DEBUG_INFO=ON)
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      ;;
    --build-only) run_tests=0 ;;
    -D*) extra+=("$a") ;;
    *) echo "usage: tools/test.sh [--sanitize] [--build-only] [-DNAME=VALUE...]" >&2; exit 2 ;;
  esac
done

# Tests never need a display or a sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

jobs=${JOBS:-$(nproc)}
cmake -S . -B "$dir" -G Ninja "${flags[@]}" "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
if [ "$run_tests" = 1 ]; then
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
fi
