#!/usr/bin/env bash
# Measures the real game on a virtual screen beside a bare Qt 6 window measured the same way:
# the time from start to the first painted frame (median of RUNS starts), the CPU time over
# 60 s (from /proc), and the peak RSS (VmHWM).
# Usage: scripts/bench-window.sh [--walking]
#   without: the game is measured during its opening, from 2 s after start
#   --walking: names the pet and starts the game, then waits until the hatched pet walks with
#              three droppings flickering (hatch at 61 s, third dropping 180.25 s later) and
#              measures the next 60 s; screenshots of both ends go to $OUT (default /tmp)
set -euo pipefail
cd "$(dirname "$0")/.."
walking=false
[ "${1:-}" = "--walking" ] && walking=true
runs=${RUNS:-7}
out=${OUT:-/tmp}
scripts/install-deps.sh --look
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target peblet peblet_bare_window >/dev/null
source scripts/xvfb-lib.sh
start_xvfb
game=build/peblet
bare=build/peblet_bare_window
ticks_per_second=$(getconf CLK_TCK)

# A point near the bottom of the client area, inside both windows.
median_first_frame() {
  for _ in $(seq "$runs"); do python3 scripts/first_frame.py $((CLIENT_X + 200)) $((CLIENT_Y + 395)) "$1"; done |
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Starts a program, lets `prepare` run, then prints "CPU% peak-RSS-MiB" over the next 60 s.
cpu_and_rss() {
  local program=$1 prepare=$2 pid before after
  "$program" 2>/dev/null &
  pid=$!
  $prepare
  before=$(cpu_ticks "$pid")
  sleep 60
  after=$(cpu_ticks "$pid")
  [ "$walking" = true ] && [ "$program" = "$game" ] && import -window root -crop 449x419+116+111 "$out/bench-walking-end.png"
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v kib="$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")" \
    'BEGIN { printf "%.3f %.1f\n", 100 * t / hz / 60, kib / 1024 }'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

settle() { sleep 2; }
walk_with_three_droppings() {
  wait_for_window Peblet >/dev/null
  click_client 300 249           # the name box
  xdotool type --delay 60 Bench
  click_client 220 305           # "Start Game"
  sleep $((61 + 181))
  import -window root -crop 449x419+116+111 "$out/bench-walking-start.png"
}

game_prepare=settle
[ "$walking" = true ] && game_prepare=walk_with_three_droppings
echo "first frame, median of $runs starts (ms): game $(median_first_frame "$game"), bare window $(median_first_frame "$bare")"
read -r game_cpu game_rss < <(cpu_and_rss "$game" "$game_prepare")
read -r bare_cpu bare_rss < <(cpu_and_rss "$bare" settle)
what="during the opening"
[ "$walking" = true ] && what="while the pet walks with three droppings flickering"
echo "CPU over 60 s, % of one core: game $game_cpu ($what), bare window $bare_cpu"
echo "peak RSS (MiB): game $game_rss, bare window $bare_rss"
[ "$walking" = true ] && echo "screenshots: $out/bench-walking-start.png $out/bench-walking-end.png"
true
