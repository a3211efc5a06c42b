#!/usr/bin/env bash
# Installs, builds and runs every test through CTest, printing progress and
# failures only; the full test output goes to build/<tree>/test.log.
#   ./test.sh             the normal build
#   ./test.sh --sanitize  with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

tree=test
if [ "${1:-}" = "--sanitize" ]; then
  tree=sanitize
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
scripts/build "$tree"
dir=build/$tree
log=$dir/test.log
# Tests that open a window or a sound device run without a display.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
total=$(ctest --test-dir "$dir" -N | sed -n 's/^Total Tests: //p')
echo "running $total tests; the full output: $log"
status=0
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" >"$log" 2>&1 || status=$?
# The summary and, on a failure, which tests failed.
grep -E "tests passed|Total Test time" "$log" || true
if [ "$status" -ne 0 ]; then
  sed -n '/The following tests FAILED/,$p' "$log" | head -40
  echo "the failing tests' output is in $log"
fi
exit "$status"
