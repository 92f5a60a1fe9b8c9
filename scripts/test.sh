#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test
# headless, then the whole suite again under the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
# Optimised as usual but without debug information, which doubles the
# compile time of the test files.
bash "$root/scripts/build.sh" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure \
  --parallel "$(nproc)" --timeout 300
bash "$root/scripts/test-sanitized.sh"
