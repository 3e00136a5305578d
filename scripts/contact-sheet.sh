#!/usr/bin/env bash
# Renders every picture of the game, four times enlarged and labelled with its control's name,
# plus the window icon, onto one PNG.
#
#   scripts/contact-sheet.sh [OUTPUT.png]      (default: build/contact-sheet.png)
#
# BUILD_DIR chooses the build folder (default: build); it is configured when it is not yet.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
output="${1:-$build/contact-sheet.png}"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$root" -B "$build" "${generator[@]}"
fi
cmake --build "$build" --target peblet_contact_sheet
sheet_tool="$(find "$build" -name peblet_contact_sheet -type f -perm -u+x | head -n 1)"
QT_QPA_PLATFORM=offscreen "$sheet_tool" "$output"
echo "contact sheet: $output"
