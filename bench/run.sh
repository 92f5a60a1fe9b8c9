#!/usr/bin/env bash
# Runs every benchmark and prints their rows as one table. On the X display
# named by DISPLAY when there is one, otherwise on a virtual X server
# (xvfb-run), offscreen when neither is there; QT_QPA_PLATFORM=offscreen
# forces the offscreen platform. Each row names its platform.
#
#   bash bench/run.sh [build-dir]   (default: build)
set -euo pipefail

build=${1:-build}
if [[ ! -d $build/bench ]]; then
    echo "no benchmarks in $build/bench: build first" >&2
    exit 1
fi

if [[ -z ${DISPLAY:-} && ${QT_QPA_PLATFORM:-} != offscreen ]]; then
    if command -v xvfb-run >/dev/null; then
        exec xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb bash "$0" "$@"
    fi
    echo "no X display and no xvfb-run: measuring offscreen, where the display's costs do not arise" >&2
    export QT_QPA_PLATFORM=offscreen
fi

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
for bench in "$build"/bench/*_bench; do
    echo "running ${bench##*/}" >&2
    "$bench" 2> >(grep -v XDG_RUNTIME_DIR >&2) >>"$rows"
done
# Each benchmark prints the header; the table keeps the first.
awk '/^\| name |^\|---/ { if (!seen[$0]++) print; next } /^\|/' "$rows"
