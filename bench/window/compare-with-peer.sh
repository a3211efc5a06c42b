#!/usr/bin/env bash
# The game and a peer, the open-source motocross game X-Moto (Debian package
# xmoto), each run windowed at 1280x720 on a virtual X display, in turns:
# CPU time per shown frame (every thread of the process), peak resident
# memory, and frames a second; then each again pinned to two cores for its
# frame rate there. Prints the figures and the game's ratios to the peer's.
#
#   bench/window/compare-with-peer.sh [--rounds N] [--seconds S] [--warmup S]
#                                     [--game EXE] [--replay FILE]
#
# The game plays a shipped replay (by default the last level's, over a minute
# long) with sound mixed into SDL's dummy device; the peer opens its tutorial
# level (--nosound) and stands at the start, the way it comes up. Frames are
# counted by a preloaded counter (FrameCounter.c) at each present.
set -euo pipefail
cd "$(dirname "$0")/../.."

rounds=3
seconds=20
warmup=5
game=build/release/flipride
replay=assets/replays/Level29.replay
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    --replay) replay=$2; shift 2 ;;
    *) echo "usage: $0 [--rounds N] [--seconds S] [--warmup S] [--game EXE] [--replay FILE]" >&2; exit 64 ;;
  esac
done
[ -x "$game" ] || { echo "$0: no game at $game (./play.sh or scripts/build release flipride builds it)" >&2; exit 1; }

peer=/usr/games/xmoto
need=()
[ -x "$peer" ] || need+=(xmoto)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v taskset >/dev/null || need+=(util-linux)
if [ ${#need[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

source bench/window/virtual-display.sh
make_work_folder
cc -O2 -shared -fPIC bench/window/FrameCounter.c -o "$work/counter.so" -ldl

start_virtual_display "$work"

ticks=$(getconf CLK_TCK)
frames_of() { od -A n -t u8 -N 8 "$1" 2>/dev/null | tr -d ' ' || echo 0; }
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure NAME PIN CMD...: runs CMD for the warm-up and the measured seconds;
# prints "cpu_ms_per_frame fps peak_mib" for the measured stretch.
measure() {
  local name=$1 pin=$2
  shift 2
  local count="$work/$name.count" home="$work/$name.home"
  rm -rf "$count" "$home"
  mkdir -p "$home"
  local launch=()
  [ "$pin" = pinned ] && launch=(taskset -c 0,1)
  HOME="$home" FRAME_COUNTER_FILE="$count" LD_PRELOAD="$work/counter.so" \
    "${launch[@]}" "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  sleep "$warmup"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$0: $name ended during the warm-up:" >&2
    tail -5 "$work/$name.log" >&2
    exit 1
  fi
  local f0 c0 t0 f1 c1 t1 peak
  f0=$(frames_of "$count"); c0=$(cpu_of "$pid"); t0=$(date +%s.%N)
  sleep "$seconds"
  f1=$(frames_of "$count"); c1=$(cpu_of "$pid"); t1=$(date +%s.%N)
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v peak="$peak" \
    'BEGIN { if (f <= 0) { print "0 0 " peak / 1024; exit }
             printf "%.2f %.1f %.1f\n", c * 1000 / hz / f, f / (t1 - t0), peak / 1024 }'
}

run_game() {
  measure game "$1" "$game" --data-dir "$work/game.home" --width 1280 --height 720 --replay "$replay" \
    --time-limit 100000
}
run_peer() {
  measure peer "$1" "$peer" --level tut1 -win -res 1280x720 --nosound --nowww
}

export SDL_AUDIODRIVER=dummy
printf '%-6s %-5s %12s %8s %10s\n' run round "CPU ms/frame" fps "peak MiB"
results="$work/results"
: >"$results"
for r in $(seq "$rounds"); do
  for who in game peer; do
    line=$("run_$who" free)
    echo "$who $r $line" >>"$results"
    printf '%-6s %-5s %12s %8s %10s\n' "$who" "$r" $line
  done
done
for who in game peer; do
  line=$("run_$who" pinned)
  echo "$who-2cores 1 $line" >>"$results"
  printf '%-6s %-5s %12s %8s %10s   (pinned to 2 cores)\n' "$who" 1 $line
done

# Medians over the rounds, and the ratios.
awk '
  function median(a, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  $1 == "game" { gc[++g] = $3; gf[g] = $4; gm[g] = $5 }
  $1 == "peer" { pc[++p] = $3; pf[p] = $4; pm[p] = $5 }
  $1 == "game-2cores" { g2 = $4 }
  $1 == "peer-2cores" { p2 = $4 }
  END {
    c1 = median(gc, g); c2 = median(pc, p); m1 = median(gm, g); m2 = median(pm, p)
    printf "\nmedians: game %.2f ms CPU a frame at %.1f fps, peak %.1f MiB; peer %.2f ms at %.1f fps, peak %.1f MiB\n",
      c1, median(gf, g), m1, c2, median(pf, p), m2
    printf "CPU per frame, game / peer: %.2f\n", (c2 > 0 ? c1 / c2 : 0)
    printf "peak memory, game / peer:   %.2f\n", (m2 > 0 ? m1 / m2 : 0)
    printf "fps on 2 cores: game %.1f, peer %.1f\n", g2, p2
  }' "$results"
