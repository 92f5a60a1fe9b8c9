#!/usr/bin/env bash
# scripts/run.sh without a display stops at once and says how to run the
# designer under Xvfb (it used to set up, build and end with Qt's message).
set -uo pipefail
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  timeout 20 bash "$1/scripts/run.sh" 2>&1)
status=$?
if [[ $status -ne 1 ]]; then
  echo "run.sh ended with $status, not 1:"; echo "$output"; exit 1
fi
for wanted in "needs a display" "xvfb-run -a"; do
  if [[ "$output" != *"$wanted"* ]]; then
    echo "run.sh did not say \"$wanted\":"; echo "$output"; exit 1
  fi
done
