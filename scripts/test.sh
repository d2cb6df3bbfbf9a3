#!/usr/bin/env bash
# Installs what is missing, builds Vantor with AddressSanitizer and UndefinedBehaviorSanitizer, builds
# the benchmarks, fuzzes the map reader and writer for a minute, the ICMP messages and the mail reader
# for 45 seconds each, then runs every test. The tests come last so that their summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test

jobs=$(nproc)
build=build-test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_BUILD_TESTS=ON
cmake --build "$build" -j "$jobs"

# The benchmarks are built so that they keep compiling, but not run: docs/benchmarks.md says how.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_BENCH=ON -DVANTOR_BUILD_TESTS=OFF
cmake --build build-bench -j "$jobs" --target vantor_benchmarks

# Each fuzz target under libFuzzer for a short while, from a copy of its hand-made seeds. The corpus and any
# failing input live in a temporary folder, so tests/data is never changed; a failing run keeps that folder
# and ends the script.
fuzz_build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOR_BUILD_FUZZ=ON -DVANTOR_BUILD_TESTS=OFF

# usage: fuzz_run NAME SECONDS MAX_LEN WHAT FAULTS SEED...: runs vantor_NAME_fuzz.
fuzz_run() {
  local target=vantor_$1_fuzz seconds=$2 max_len=$3 what=$4 faults=$5 dir
  shift 5
  cmake --build "$fuzz_build" -j "$jobs" --target "$target"
  dir=$(mktemp -d -t "$target.XXXXXX")
  mkdir "$dir/corpus" "$dir/artifacts"
  cp "$@" "$dir/corpus/"
  echo "Fuzzing $what for $seconds seconds in $dir"
  if "$fuzz_build/fuzz/$target" "$dir/corpus" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$dir/artifacts/" >"$dir/fuzz.log" 2>&1; then
    tail -n 3 "$dir/fuzz.log"
    rm -rf "$dir"
    echo "Fuzzing passed: no $faults."
  else
    tail -n 60 "$dir/fuzz.log"
    echo "FUZZING FAILED: $target found a $faults; the input and the log are in $dir" >&2
    exit 1
  fi
}

# The map reader and writer for a minute, from the seed maps.
fuzz_run map 60 65536 "the map reader and writer" "crash, leak, timeout or round-trip fault" tests/data/*.vnt
# The ICMP messages for 45 seconds, from the hand-made messages of the tests.
fuzz_run icmp 45 4096 "the ICMP messages" "crash, leak, timeout or broken message" tests/data/icmp/*.bin
# The mail reader for 45 seconds, from the hand-made replies of tests/data/mail: each input is a server's
# reply to RETR, whose request must still count as held after the map is saved and reopened, and under a
# plain status line.
fuzz_run mail 45 4096 "the mail reader" "crash, leak, timeout or message a fetch would store twice" \
  tests/data/mail/*.txt

# As root the ping tests get the datagram socket for every group while they run (scripts/pinggroups.sh).
if [ "$(id -u)" -eq 0 ]; then
  source scripts/pinggroups.sh
  ping_groups_widen || echo "The ICMP datagram socket stays as the host allows it."
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# In the background, so that an INT or a TERM ends the run at once, and with it the tests.
ctest --test-dir "$build" --output-on-failure -j "$jobs" &
tests=$!
trap 'kill "$tests" 2>/dev/null; exit 130' INT
trap 'kill "$tests" 2>/dev/null; exit 143' TERM
status=0
wait "$tests" || status=$?
exit "$status"
