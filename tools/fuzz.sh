#!/usr/bin/env bash
# Builds every fuzz target with libFuzzer, AddressSanitizer and UBSan under
# clang in build-fuzz/ and runs each one for FUZZ_SECONDS (default 60) from
# its committed corpus in tests/fuzz/corpus/<name>/. New inputs go to
# build-fuzz/fuzz-work/<name>/, crashes to build-fuzz/fuzz-crashes/; a crash,
# leak or time-out fails the script.
#   tools/fuzz.sh                   every target, 60 s each
#   FUZZ_SECONDS=5 tools/fuzz.sh    the CI's short run
#   FUZZ_TARGETS="art synth" ...    some of them
#   FUZZ_RUNS=10000000 ...          a number of executions instead of a time
#   FUZZ_SEED=1 FUZZ_RUNS=20000 ... a fixed sequence of inputs from a fresh work
#                                   folder, capped by FUZZ_SECONDS too: what CI
#                                   runs, so a slower machine runs a prefix of
#                                   what passed here and never a new search
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

dir=build-fuzz
jobs=${JOBS:-$(nproc)}
seconds=${FUZZ_SECONDS:-60}
# -O1 with line tables only: a third build of the game is the cost of this
# stage, and these compile about twice as fast as -O2 -g while the traces
# still name every line.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNESTORM_FUZZ=ON \
  -DRUNESTORM_SANITIZE=ON -DRUNESTORM_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
  >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_targets

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
targets=${FUZZ_TARGETS:-$(cd tests/fuzz/corpus && ls)}
mkdir -p "$dir/fuzz-crashes"
for name in $targets; do
  work="$dir/fuzz-work/$name"
  limit=(-max_total_time="$seconds")
  if [ -n "${FUZZ_SEED:-}" ]; then
    # Reproducible: the same seed, corpus and count give the same inputs.
    work="$dir/fuzz-work-seeded/$name"
    rm -rf "$work"
    limit+=(-seed="$FUZZ_SEED" -runs="${FUZZ_RUNS:-20000}")
  elif [ -n "${FUZZ_RUNS:-}" ]; then
    limit=(-runs="$FUZZ_RUNS")
  fi
  mkdir -p "$work"
  echo "== fuzz_$name"
  "$dir/tests/fuzz/fuzz_$name" "${limit[@]}" -timeout=20 -rss_limit_mb=2560 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$dir/fuzz-crashes/$name-" "$work" "tests/fuzz/corpus/$name"
done
