#!/usr/bin/env bash
# The windowed cold start: the game launched again and again to its menu
# (--scene 1), each time until its first frame is shown. The game reports
# that moment itself (--report-first-frame), which is set against the moment
# this script launched it; the exit comes later and is listed apart. Prints
# each run, then the minimum and the median of both. With --against, a second
# build is started in turns with the first, so both see the same load.
#
#   bench/window/cold-start.sh [--runs N] [--game EXE] [--against EXE] [--first-launch]
#
# It uses the X display in DISPLAY, or starts a virtual one (Xvfb) when there
# is none. Sound is mixed into SDL's dummy device, so clips are synthesized
# as for a player. The runs share one data folder, made by a first run that
# is not counted: a returning player's start. --first-launch gives each run a
# new folder instead, the first launch with its consent question.
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=C  # a decimal point in EPOCHREALTIME

runs=10
game=build/release/flipride
against=""
first_launch=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    --against) against=$2; shift 2 ;;
    --first-launch) first_launch=1; shift ;;
    *) echo "usage: $0 [--runs N] [--game EXE] [--against EXE] [--first-launch]" >&2; exit 64 ;;
  esac
done
games=("$game")
[ -n "$against" ] && games+=("$against")
for g in "${games[@]}"; do
  [ -x "$g" ] || { echo "$0: no game at $g (./play.sh or scripts/build release flipride builds it)" >&2; exit 1; }
done

source bench/window/virtual-display.sh
make_work_folder
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "$0: no DISPLAY and no Xvfb (Debian package xvfb)" >&2; exit 1; }
  start_virtual_display "$work"
fi
export SDL_AUDIODRIVER=dummy

# start EXE DATA: one start; prints "first-frame-ms exit-ms".
start() {
  local exe=$1 data=$2 launched out ended shown
  launched=$EPOCHREALTIME
  if ! out=$("$exe" --scene 1 --frames 1 --data-dir "$data" --report-first-frame 2>"$work/stderr"); then
    echo "$0: the game failed:" >&2
    tail -5 "$work/stderr" >&2
    exit 1
  fi
  ended=$EPOCHREALTIME
  shown=$(sed -n 's/^flipride: first frame shown at //p' <<<"$out")
  [ -n "$shown" ] || { echo "$0: the game did not report its first frame (no window?)" >&2; exit 1; }
  awk -v l="$launched" -v s="$shown" -v e="$ended" 'BEGIN { printf "%.1f %.1f\n", (s - l) * 1000, (e - l) * 1000 }'
}

for k in "${!games[@]}"; do
  [ "$first_launch" = 1 ] || start "${games[$k]}" "$work/data-$k" >/dev/null
done
printf '%-4s %-40s %16s %10s\n' run game "first frame ms" "exit ms"
for r in $(seq "$runs"); do
  for k in "${!games[@]}"; do
    data="$work/data-$k"
    [ "$first_launch" = 1 ] && data="$work/data-$k-$r"
    line=$(start "${games[$k]}" "$data")
    echo "$line" >>"$work/results-$k"
    printf '%-4s %-40s %16s %10s\n' "$r" "${games[$k]}" $line
  done
done
echo
for k in "${!games[@]}"; do
  awk -v game="${games[$k]}" '
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { f[NR] = $1; e[NR] = $2 }
    END {
      n = NR; fmin = f[1]; emin = e[1]
      for (i = 2; i <= n; i++) { if (f[i] < fmin) fmin = f[i]; if (e[i] < emin) emin = e[i] }
      printf "%s: first frame shown min %.1f ms, median %.1f ms; exit min %.1f ms, median %.1f ms (%d runs)\n",
        game, fmin, median(f, n), emin, median(e, n), n
    }' "$work/results-$k"
done
