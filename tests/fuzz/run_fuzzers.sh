#!/usr/bin/env bash
# Runs every harness of a fuzzing build for a fixed time each, starting from its seed corpus
# in tests/fuzz/corpus/<name>/ (read only: new inputs go to a scratch folder). Fails when a
# harness crashes; the input that did it is kept in <build>/fuzz-crashes/ and belongs, once
# fixed, in the harness's corpus folder as a regression case.
#   run_fuzzers.sh BUILD_FOLDER SECONDS_EACH
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

passed=0
failed=0
while read -r name; do
  [[ -n $name ]] || continue
  mkdir -p "$scratch/$name" "$here/corpus/$name"
  log="$build/fuzz-$name.log"
  if "$build/tests/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$crashes/$name-" \
      "$scratch/$name" "$here/corpus/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $name: ${runs:-?} runs in ${seconds} s, no crash"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FAILED (log $log, input in $crashes)"
    tail -n 40 "$log"
    failed=$((failed + 1))
  fi
done <"$build/tests/fuzz/fuzzers.txt"
echo "fuzzers: $passed passed, $failed failed"
((failed == 0))
