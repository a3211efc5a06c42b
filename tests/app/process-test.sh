#!/usr/bin/env bash
# One whole-process check of the game binary.
#   process-test.sh <flipride> <case>
set -uo pipefail
game=$1 case=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL ($case): $*"; exit 1; }

# Runs the game in the background and waits until it has taken its data folder.
start() {
  "$game" "$@" >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    [ -e "$data/.lock" ] && return
    sleep 0.05
  done
  fail "the game never took its data folder"
}

# Sends a signal and waits at most $2 seconds for the end; sets $status.
stop_with() {
  local signal=$1 within=$2
  local from=$SECONDS
  kill -"$signal" "$pid"
  for _ in $(seq $((within * 20))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && fail "still running ${within}s after SIG$signal"
  wait "$pid"
  status=$?
  echo "ended $((SECONDS - from))s after SIG$signal with status $status"
}

data="$work/data"
case $case in
  scratch-folder)
    # Neither the player's data folder nor a folder of a guessable name is used.
    mkdir -p "$work/tmp" "$work/xdg"
    TMPDIR="$work/tmp" XDG_DATA_HOME="$work/xdg" HOME="$work/home" "$game" --headless --scene 1 --frames 30 \
      >"$work/out" 2>&1 || fail "the run failed: $(cat "$work/out")"
    [ -z "$(ls -A "$work/xdg")" ] || fail "wrote into the player's data folder: $(ls -R "$work/xdg")"
    [ ! -e "$work/home" ] || fail "wrote into the home folder"
    [ -z "$(ls -A "$work/tmp")" ] || fail "left its scratch folder behind: $(ls "$work/tmp")"
    # A folder of the old, guessable name is neither used nor removed.
    mkdir -p "$work/tmp/flipride-ride-planted"
    TMPDIR="$work/tmp" XDG_DATA_HOME="$work/xdg" "$game" --headless --level 0 --time-limit 1 >"$work/out" 2>&1
    [ "$(ls -A "$work/tmp")" = "flipride-ride-planted" ] || fail "scratch folders: $(ls "$work/tmp")"
    ;;
  signal-ends-a-ride | signal-ends-a-soak)
    if [ "$case" = signal-ends-a-ride ]; then
      start --headless --level 0 --time-limit 80000 --data-dir "$data"
    else
      start --soak 100000 --data-dir "$data"
    fi
    sleep 1
    stop_with TERM 5
    [ "$status" -eq 143 ] || fail "status $status, not 143: $(tail -3 "$work/out")"
    [ -s "$data/PFramework.Runtime/Game.DataGame" ] || fail "nothing was saved"
    ;;
  second-copy)
    start --soak 100000 --data-dir "$data"
    "$game" --headless --scene 1 --frames 5 --data-dir "$data" >"$work/second" 2>&1
    second=$?
    [ "$second" -eq 75 ] || fail "the second copy ended with $second: $(cat "$work/second")"
    grep -q "another copy of the game is using" "$work/second" || fail "no message: $(cat "$work/second")"
    stop_with INT 5
    ;;
  unusable-data-folder)
    # A file where the folder should be: nothing can be saved, and the run says so.
    echo "not a folder" >"$work/file"
    "$game" --headless --scene 1 --frames 5 --data-dir "$work/file" >"$work/out" 2>&1
    status=$?
    [ "$status" -eq 74 ] || fail "status $status, not 74: $(cat "$work/out")"
    grep -q "progress could not be saved" "$work/out" || fail "no message: $(cat "$work/out")"
    ;;
  replay-not-a-file)
    # A named pipe would block the reader for ever; /dev/zero would fill memory.
    mkfifo "$work/fifo"
    for replay in "$work/fifo" /dev/zero; do
      timeout 10 "$game" --headless --replay "$replay" --data-dir "$data" >"$work/out" 2>&1
      status=$?
      [ "$status" -eq 124 ] && fail "hung on $replay"
      [ "$status" -ne 0 ] || fail "took $replay for a replay"
      grep -q "not a regular file" "$work/out" || fail "no clear message for $replay: $(cat "$work/out")"
    done
    ;;
  numbers-out-of-range)
    # Each would once have run wrongly: timed out at once, reported a soak of nothing, overflowed a frame count.
    while read -r option value; do
      "$game" --headless --data-dir "$data" "$option" "$value" >"$work/out" 2>&1
      status=$?
      [ "$status" -ne 0 ] || fail "$option $value was taken: $(cat "$work/out")"
      grep -q -- "$option" "$work/out" || fail "$option $value: the message does not name the option: $(cat "$work/out")"
    done <<'CASES'
--time-limit nan
--time-limit 3.6e7
--time-limit inf
--soak NaN
--soak -5
--at 1e30
--at -1
--at 2x
CASES
    "$game" --headless --level 0 --time-limit 0.5 --data-dir "$data" >"$work/out" 2>&1
    grep -q "level 0: timeout" "$work/out" || fail "a sound time limit: $(cat "$work/out")"
    ;;
  window-exits-cleanly)
    # A player's window (the dummy video driver here) runs and closes with
    # status 0: nothing it set up is torn down twice or out of order at exit.
    "$game" --frames 30 --data-dir "$data" >"$work/out" 2>&1
    status=$?
    [ "$status" -eq 0 ] || fail "status $status: $(tail -5 "$work/out")"
    ;;
  *) fail "no such case" ;;
esac
echo "ok ($case)"
