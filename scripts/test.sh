#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test
# headless, then the whole suite again under the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
# Optimised as usual but without debug information, which doubles the
# compile time of the test files.
bash "$root/scripts/build.sh" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
# Two more tests than cores: some wait on files and timers, and on two cores
# the suite ends a tenth sooner.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure \
  --parallel "$(( $(nproc) + 2 ))" --timeout 300
bash "$root/scripts/test-sanitized.sh"
