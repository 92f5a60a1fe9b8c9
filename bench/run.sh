#!/usr/bin/env bash
# Runs every benchmark and prints their rows as one table. On the X display
# named by DISPLAY when there is one, otherwise on a virtual X server
# (xvfb-run); QT_QPA_PLATFORM=offscreen forces the offscreen platform.
#
#   bash bench/run.sh [build-dir]   (default: build)
set -euo pipefail

build=${1:-build}
if [[ ! -d $build/bench ]]; then
    echo "no benchmarks in $build/bench: build first" >&2
    exit 1
fi

if [[ -z ${DISPLAY:-} && ${QT_QPA_PLATFORM:-} != offscreen ]]; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb bash "$0" "$@"
fi

benches=(layout_bench editing_bench style_bench resources_bench runner_bench)
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
for bench in "${benches[@]}"; do
    echo "running $bench" >&2
    "$build/bench/$bench" 2> >(grep -v XDG_RUNTIME_DIR >&2) | tee -a "$rows" >/dev/null
done
# Each benchmark prints the header; the table keeps the first.
awk '/^\| name |^\|---/ { if (!seen[$0]++) print; next } /^\|/' "$rows"
