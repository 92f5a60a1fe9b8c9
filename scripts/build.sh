#!/usr/bin/env bash
# Configures and builds the designer into build/ (the installation folder is
# build/bin/). Arguments go to the configuration (cmake -D...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$root/build" --parallel
