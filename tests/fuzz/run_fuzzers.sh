#!/usr/bin/env bash
# Runs every harness of a fuzzing build for a fixed time each, side by side (as many at once as
# there are processors), starting from its seed corpus in tests/fuzz/corpus/<name>/ (read only:
# new inputs go to a scratch folder). Fails when a harness crashes; the input that did it is kept
# in <build>/fuzz-crashes/ and belongs, once fixed, in the harness's corpus folder as a
# regression case.
#   run_fuzzers.sh BUILD_FOLDER SECONDS_EACH
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# fontconfig's font caches, kept for the whole process, are not leaks (as in the tests).
export LSAN_OPTIONS="suppressions=$here/../support/lsan_suppressions.txt:print_suppressions=0"

# One harness; its verdict goes to <scratch>/<name>.verdict, its log to <build>/fuzz-<name>.log.
fuzz_one() {
  local name=$1 log="$build/fuzz-$1.log"
  mkdir -p "$scratch/$name" "$here/corpus/$name"
  # Standard output and error are closed for the harness (the command line's lines on them are
  # not findings); libFuzzer keeps its own reports.
  if "$build/tests/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
      -close_fd_mask=3 -rss_limit_mb=2048 -artifact_prefix="$crashes/$name-" \
      "$scratch/$name" "$here/corpus/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $name: ${runs:-?} runs in ${seconds} s, no crash" >"$scratch/$name.verdict"
  else
    echo "fuzz $name: FAILED (log $log, input in $crashes)" >"$scratch/$name.verdict"
  fi
}

slots=$(nproc)
names=()
while read -r name; do
  [[ -n $name ]] || continue
  names+=("$name")
  while (($(jobs -rp | wc -l) >= slots)); do wait -n || true; done
  fuzz_one "$name" &
done <"$build/tests/fuzz/fuzzers.txt"
wait

passed=0
failed=0
for name in "${names[@]}"; do
  verdict=$(cat "$scratch/$name.verdict" 2>/dev/null || echo "fuzz $name: FAILED (no verdict)")
  echo "$verdict"
  if [[ $verdict == *FAILED* ]]; then
    tail -n 40 "$build/fuzz-$name.log"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "fuzzers: $passed passed, $failed failed"
((failed == 0))
