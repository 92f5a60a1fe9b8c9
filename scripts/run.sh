#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the designer and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The designer is a desktop program: without a display Qt would end with
# its platform-plugin message, after minutes of setting up and building.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  cat >&2 <<'TEXT'
The designer needs a display, and this session has none (DISPLAY and
WAYLAND_DISPLAY are not set). Start it from a desktop session, or on a
machine without one under a virtual X server (scripts/setup.sh installs it):

    xvfb-run -a -s "-screen 0 1600x1000x24" bash scripts/run.sh
TEXT
  exit 1
fi

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "$root/build/bin/quillo-designer"
