#!/usr/bin/env bash
# The game's command line as a user types it: each row is the exit code and a
# piece of the message the game must answer with, then the arguments.
#   command-line-test.sh <flipride>
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'flipride-replay 1\nlevel 99\nchallenge 0\ncheckpoint 0\nseed 1\nsteps 1\noutcome finish\nhash 0000000000000000\ncontrols 0x1\n' \
  >"$work/elsewhere.replay"
echo "not a replay" >"$work/broken.replay"
# A ride stopped by its time limit, as a bug report stops one: its replay is done when it stops there.
"$game" --headless --level 1 --time-limit 1 --record "$work/stopped.replay" >/dev/null 2>&1

# code | expected in the output | arguments
cases=(
  "64|--frames: expected a whole number from 1 to 2147483647, got abc|--frames abc"
  "64|--frames: expected a whole number from 1 to 2147483647, got 0|--frames 0"
  "64|--seed: expected a whole number from 0 to 18446744073709551615, got -1|--seed -1"
  "64|got 18446744073709551616|--seed 18446744073709551616"
  "64|--at: expected a number of seconds from 0 to 10000000, got soon|--screenshot $work/x.png --at soon"
  "64|--width: expected a whole number from 320 to 8192, got 10|--width 10"
  "64|--time-limit: expected a number of seconds|--time-limit nan"
  "64|unknown option --bogus|--bogus"
  "64|unexpected argument 'stray'|stray"
  "64|--level needs a value (N)|--level"
  "64|--level is given twice|--level 1 --level 2"
  "64|--headless takes no value|--headless=yes"
  "64|--at needs --screenshot|--headless --at 3"
  "64|--challenge needs --level|--headless --challenge"
  "64|--attempts needs --autopilot|--headless --level 1 --attempts 3"
  "64|--replay brings its own level|--headless --replay $work/elsewhere.replay --level 2"
  "64|--replay: expected an existing path|--replay $work/missing.replay"
  "64|--assets: expected a folder|--assets $work/elsewhere.replay"
  "64|there is no level 9999: they are 0 to|--headless --level 9999"
  "64|there is no level 9999: they are 0 to|--headless --autopilot --level 9999 --result-json"
  "64|there is no challenge level 99: they are 0 to|--headless --autopilot --challenge --level 99"
  "64|there is no checkpoint 99 to resume at|--headless --level 1 --checkpoint 99"
  "65|not a replay|--headless --replay $work/broken.replay"
  "65|was recorded on a ride this build does not have: there is no level 99|--headless --replay $work/elsewhere.replay"
  "2|level 1: timeout after 1.00 s without setting off|--headless --level 1 --time-limit 1"
  "2|level 1: timeout after 0.50 s without setting off|--headless --level 1 --frames 30"
  "0|level 1: timeout after 1.00 s without setting off|--headless --replay $work/stopped.replay"
  "0|ran 600 frames|--headless --scene 1 --frames 600"
  "0|Exit codes: 0 done|--help"
)

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r code expected args <<<"$row"
  # shellcheck disable=SC2086  # the arguments are split on purpose
  out=$("$game" $args 2>&1)
  status=$?
  if [ "$status" != "$code" ] || [[ "$out" != *"$expected"* ]]; then
    echo "FAIL: flipride $args"
    echo "  wanted exit $code and: $expected"
    echo "  got exit $status and: $(echo "$out" | tail -3)"
    failed=1
  fi
done
exit $failed
