#!/usr/bin/env bash
# Measures the real game on a virtual screen beside a bare Qt 6 window and oneko (a small X11
# desktop toy), all three the same way: the time from start to the first painted frame (median
# of RUNS starts), then ROUNDS rounds in which each program in turn is measured for SLICE
# seconds while the other two are quiet or gone: its wakes (voluntary context switches of its
# main thread) a second, its CPU time (every thread) and its peak RSS. The figures are the
# medians of the rounds; the game's CPU against oneko's is the median of the per-round ratios,
# which a load shared with other work disturbs least.
# Usage: scripts/bench-window.sh [--walking | --dead]
#   without:   the title screen, once the opening has left the egg under the banner (from 15 s)
#   --walking: names the pet and starts the game, then waits until the hatched pet walks with
#              three droppings flickering (hatch at 61 s, third dropping 180.25 s later)
#   --dead:    names the pet and leaves it alone until its droppings have made it ill (240.25 s
#              after the hatch) and ten minutes of illness have killed it
# Screenshots of the game when its measuring starts and ends go to $OUT (default /tmp).
# GAME=path measures another build of the game (an older one, say) against the same yardsticks.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=title
case "${1:-}" in
  "") ;;
  --walking) mode=walking ;;
  --dead) mode=dead ;;
  *) sed -n 9,16p "$0" >&2; exit 2 ;;
esac
runs=${RUNS:-7}
rounds=${ROUNDS:-5}
slice=${SLICE:-12}
out=${OUT:-/tmp}
scripts/install-deps.sh --look
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target peblet peblet_bare_window >/dev/null
source scripts/xvfb-lib.sh
start_xvfb
game=$(realpath "${GAME:-build/peblet}")
bare=build/peblet_bare_window
oneko=/usr/games/oneko

game_pid=""
yardstick_pid=""
stop_all() {
  for pid in $game_pid $yardstick_pid "$XVFB_PID"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

# A point near the bottom of the client area, inside both windows.
median_first_frame() {
  for _ in $(seq "$runs"); do python3 scripts/first_frame.py $((CLIENT_X + 200)) $((CLIENT_Y + 395)) "$1"; done |
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Nanoseconds on a CPU, summed over the program's threads.
cpu_ns() {
  local sum=0 ns task
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" 2>/dev/null && sum=$((sum + ns))
  done
  echo "$sum"
}
# How often the main thread went to sleep of its own accord: one wake for each.
wakes() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status"; }
peak_rss_mib() { awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Prints "wakes-a-second CPU-% peak-RSS-MiB" of a running program over the next SLICE seconds.
measure() {
  local pid=$1 cpu0 wakes0 cpu1 wakes1
  cpu0=$(cpu_ns "$pid") wakes0=$(wakes "$pid")
  sleep "$slice"
  cpu1=$(cpu_ns "$pid") wakes1=$(wakes "$pid")
  awk -v w=$((wakes1 - wakes0)) -v ns=$((cpu1 - cpu0)) -v s="$slice" -v rss="$(peak_rss_mib "$pid")" \
    'BEGIN { printf "%.2f %.4f %s\n", w / s, 100 * ns / 1e9 / s, rss }'
}

# Starts a yardstick, lets it settle, measures it and ends it.
measure_yardstick() {
  "$@" >/dev/null 2>&1 &
  yardstick_pid=$!
  sleep 2
  measure "$yardstick_pid"
  kill "$yardstick_pid"
  wait "$yardstick_pid" 2>/dev/null || true
  yardstick_pid=""
  sleep 1  # the game redraws what the yardstick covered before its own slice
}

name_the_pet_and_start() {
  click_client 300 249  # the name box
  xdotool type --delay 60 Bench
  click_client 220 305  # "Start Game"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "first frame, median of $runs starts (ms): game $(median_first_frame "$game"), bare window $(median_first_frame "$bare")"

"$game" 2>/dev/null &
game_pid=$!
wait_for_window Peblet >/dev/null
case $mode in
  title) sleep 15; what="on the title screen" ;;
  walking) name_the_pet_and_start; sleep $((61 + 181)); what="while the pet walks with three droppings flickering" ;;
  dead) name_the_pet_and_start; sleep $((61 + 241 + 600 + 5)); what="after the death, by the tombstone" ;;
esac
import -window root -crop 449x419+116+111 "$out/bench-$mode-start.png"

figures=$(mktemp)
for round in $(seq "$rounds"); do
  read -r game_wakes game_cpu game_rss < <(measure "$game_pid")
  read -r bare_wakes bare_cpu bare_rss < <(measure_yardstick "$bare")
  read -r oneko_wakes oneko_cpu oneko_rss < <(measure_yardstick "$oneko")
  echo "$round $game_wakes $game_cpu $game_rss $bare_wakes $bare_cpu $bare_rss $oneko_wakes $oneko_cpu $oneko_rss" >>"$figures"
done
import -window root -crop 449x419+116+111 "$out/bench-$mode-end.png"

column_median() { awk -v c="$1" '{ print $c }' "$figures" | median; }
echo "$what, median of $rounds rounds of $slice s each:"
printf '  %-12s %8s %9s %13s\n' "" "wakes/s" "CPU %" "peak RSS MiB"
printf '  %-12s %8s %9s %13s\n' game "$(column_median 2)" "$(column_median 3)" "$(column_median 4)"
printf '  %-12s %8s %9s %13s\n' "bare window" "$(column_median 5)" "$(column_median 6)" "$(column_median 7)"
printf '  %-12s %8s %9s %13s\n' oneko "$(column_median 8)" "$(column_median 9)" "$(column_median 10)"
echo "game CPU / oneko CPU, median of the per-round ratios: $(awk '$9 > 0 { printf "%.2f\n", $3 / $9 }' "$figures" | median)"
echo "screenshots: $out/bench-$mode-start.png $out/bench-$mode-end.png"
rm -f "$figures"
