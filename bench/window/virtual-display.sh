# Sourced by the window benchmarks.
#   make_work_folder             sets $work to a new scratch folder; at exit it
#                                goes, with the virtual display if one was started
#   start_virtual_display WORK   starts a virtual X display (Xvfb, 1920x1080) on
#                                a number nobody holds and exports DISPLAY
xvfb_pid=""
make_work_folder() {
  work=$(mktemp -d)
  trap end_work EXIT
}
end_work() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
start_virtual_display() {
  local work=$1 n display=""
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
  [ -n "$display" ] || { echo "$0: no free X display number" >&2; return 1; }
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
}
