#!/usr/bin/env bash
# Builds the game, starts it on a virtual screen and saves a PNG of its window.
# Usage: scripts/screenshot.sh OUTPUT.png SECONDS [ACTION...]
#   The actions run in order once the window shows; SECONDS are counted after them.
#   type:TEXT      types TEXT where the focus is        key:KEYS   presses keys, e.g. key:Escape
#   click:X,Y      clicks at pixel X,Y of the client area (below the menu bar; x = Left / 15)
#   wait:SECONDS   waits
# Example: scripts/screenshot.sh /tmp/named.png 2 click:330,250 type:Bob click:220,305
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { sed -n 3,9p "$0" >&2; exit 2; }
output=$(realpath -m "$1"); seconds=$2; shift 2
scripts/install-deps.sh --look
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target peblet >/dev/null
source scripts/xvfb-lib.sh
start_xvfb
build/peblet &
game=$!
trap 'kill $game 2>/dev/null || true; kill "$XVFB_PID" 2>/dev/null || true' EXIT
window=$(wait_for_window Peblet)
for action in "$@"; do
  case "$action" in
    type:*) xdotool type --delay 60 "${action#type:}" ;;
    key:*) xdotool key "${action#key:}" ;;
    click:*) xy=${action#click:}; click_client "${xy%,*}" "${xy#*,}" ;;
    wait:*) sleep "${action#wait:}" ;;
    *) echo "unknown action: $action" >&2; exit 2 ;;
  esac
done
sleep "$seconds"
import -window "$window" "$output"
echo "$output"
