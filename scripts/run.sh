#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the designer and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "$root/build/bin/quillo-designer"
