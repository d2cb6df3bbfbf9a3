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

# The map reader and writer under libFuzzer for a minute, from the seed maps. The corpus and any crash
# input live in a temporary folder, so tests/data is never changed; a failing run keeps that folder.
fuzz_build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOR_BUILD_FUZZ=ON -DVANTOR_BUILD_TESTS=OFF
cmake --build "$fuzz_build" -j "$jobs" --target vantor_map_fuzz

fuzz_dir=$(mktemp -d -t vantor-fuzz.XXXXXX)
mkdir "$fuzz_dir/corpus" "$fuzz_dir/artifacts"
cp tests/data/*.vnt "$fuzz_dir/corpus/"
echo "Fuzzing the map reader and writer for 60 seconds in $fuzz_dir"
if "$fuzz_build/fuzz/vantor_map_fuzz" "$fuzz_dir/corpus" -max_total_time=60 -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$fuzz_dir/artifacts/" >"$fuzz_dir/fuzz.log" 2>&1; then
  tail -n 3 "$fuzz_dir/fuzz.log"
  rm -rf "$fuzz_dir"
  echo "Fuzzing passed: no crash, leak, timeout or round-trip fault."
else
  tail -n 60 "$fuzz_dir/fuzz.log"
  echo "FUZZING FAILED: vantor_map_fuzz found a crash, leak, timeout or round-trip fault;" \
    "the input and the log are in $fuzz_dir" >&2
  exit 1
fi

# The ICMP messages under libFuzzer for 45 seconds, from the hand-made messages of the tests, the same way.
cmake --build "$fuzz_build" -j "$jobs" --target vantor_icmp_fuzz
fuzz_dir=$(mktemp -d -t vantor-icmp-fuzz.XXXXXX)
mkdir "$fuzz_dir/corpus" "$fuzz_dir/artifacts"
cp tests/data/icmp/*.bin "$fuzz_dir/corpus/"
echo "Fuzzing the ICMP messages for 45 seconds in $fuzz_dir"
if "$fuzz_build/fuzz/vantor_icmp_fuzz" "$fuzz_dir/corpus" -max_total_time=45 -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$fuzz_dir/artifacts/" >"$fuzz_dir/fuzz.log" 2>&1; then
  tail -n 3 "$fuzz_dir/fuzz.log"
  rm -rf "$fuzz_dir"
  echo "Fuzzing passed: no crash, leak, timeout or broken message."
else
  tail -n 60 "$fuzz_dir/fuzz.log"
  echo "FUZZING FAILED: vantor_icmp_fuzz found a crash, leak, timeout or broken message;" \
    "the input and the log are in $fuzz_dir" >&2
  exit 1
fi

# The mail reader under libFuzzer for 45 seconds, from the hand-made replies of tests/data/mail, the same
# way: each input is a server's reply to RETR, whose request must still count as held after the map is
# saved and reopened, and under a plain status line.
cmake --build "$fuzz_build" -j "$jobs" --target vantor_mail_fuzz
fuzz_dir=$(mktemp -d -t vantor-mail-fuzz.XXXXXX)
mkdir "$fuzz_dir/corpus" "$fuzz_dir/artifacts"
cp tests/data/mail/*.txt "$fuzz_dir/corpus/"
echo "Fuzzing the mail reader for 45 seconds in $fuzz_dir"
if "$fuzz_build/fuzz/vantor_mail_fuzz" "$fuzz_dir/corpus" -max_total_time=45 -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$fuzz_dir/artifacts/" >"$fuzz_dir/fuzz.log" 2>&1; then
  tail -n 3 "$fuzz_dir/fuzz.log"
  rm -rf "$fuzz_dir"
  echo "Fuzzing passed: no crash, leak, timeout or message stored twice."
else
  tail -n 60 "$fuzz_dir/fuzz.log"
  echo "FUZZING FAILED: vantor_mail_fuzz found a crash, leak, timeout or a message a fetch would store" \
    "twice; the input and the log are in $fuzz_dir" >&2
  exit 1
fi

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
