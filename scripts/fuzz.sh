#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer into build-fuzz/ and runs them all at once for
# the given seconds each (default 60). Each target keeps its corpus in
# build-fuzz/corpus/<target>, starts from the test suite's files and puts an
# input that broke it in build-fuzz/findings/<target>/. Prints runs per target;
# fails when a target found a fault.
#
#   bash scripts/setup.sh --fuzz   # clang and libFuzzer, once
#   bash scripts/fuzz.sh [seconds]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLO_FUZZ=ON -DQUILLO_SANITIZE=ON >/dev/null

declare -A seeds=(
  [fuzz_xml_document]="tests/xmldoc/regressions tests/layout/golden tests/styles/golden tests/resources/golden"
  [fuzz_codepage]="tests/xmldoc/regressions tests/layout/golden"
  [fuzz_project_files]="tests/fuzz/seeds/project"
  [fuzz_layout]="tests/layout/golden tests/xmldoc/regressions"
  [fuzz_style_file]="tests/styles/golden"
  [fuzz_resource_file]="tests/resources/golden"
)
targets=(fuzz_xml_document fuzz_codepage fuzz_project_files fuzz_layout fuzz_style_file
  fuzz_resource_file)
cmake --build "$build" --parallel --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  seedFiles="$build/seeds/$target"
  rm -rf "$seedFiles"
  mkdir -p "$corpus" "$findings" "$seedFiles"
  # Every file of the seed folders, flattened (libFuzzer reads one level only),
  # as it is and in GB18030: the test files are kept in UTF-8.
  for dir in ${seeds[$target]}; do
    [ -d "$root/$dir" ] || continue
    find "$root/$dir" -type f -print0 | while IFS= read -r -d '' file; do
      name=$(echo "$file" | md5sum | cut -c1-16)
      cp "$file" "$seedFiles/$name"
      iconv -f utf-8 -t gb18030 "$file" >"$seedFiles/$name.gb" 2>/dev/null || rm -f "$seedFiles/$name.gb"
    done
  done
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$seedFiles" >"$build/$target.log" 2>&1 &
done
failed=0
for job in $(jobs -p); do
  wait "$job" || failed=1
done

printf '%-20s %12s %s\n' target runs result
for target in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || true)
  if [ -n "$(ls -A "$build/findings/$target")" ]; then
    result="FAULT: $(ls "$build/findings/$target" | head -1) (see build-fuzz/$target.log)"
  else
    result=clean
  fi
  printf '%-20s %12s %s\n' "$target" "${runs:-?}" "$result"
done
exit "$failed"
