#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test headless with leak detection; any report
# fails its test and so the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUILLO_SANITIZE=ON -DQUILLO_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" --parallel
export QT_QPA_PLATFORM=offscreen
checks="detect_leaks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
# The suite runs with unsymbolised reports: they find the same faults, and
# matching fontconfig's leaks against the suppressions at every test's exit
# made each test read the symbols of every library it loads, a third of the
# run. The tests that failed then run again with readable reports.
tests=(ctest --test-dir "$root/build-asan" --parallel "$(( $(nproc) + 2 ))" --timeout 600)
if ! ASAN_OPTIONS="$checks:symbolize=0" "${tests[@]}" --output-on-failure; then
  echo "Running the failed tests again with symbolised reports:"
  ASAN_OPTIONS="$checks" "${tests[@]}" --rerun-failed --output-on-failure || true
  exit 1
fi
