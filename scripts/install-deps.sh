#!/usr/bin/env bash
# Installs what building, running and testing the game needs on Debian 12, where it is missing.
# Usage: scripts/install-deps.sh [--look]   (--look adds what screenshots and the window benchmark under Xvfb need, oneko its yardstick)
set -euo pipefail
packages=(cmake g++ ninja-build libgtest-dev libbenchmark-dev qt6-base-dev qt6-svg-dev
          qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins fonts-comic-neue
          fonts-lohit-beng-bengali fonts-lohit-deva)  # draw the Bengali and Devanagari digits of the dates
[ "${1:-}" = "--look" ] && packages+=(xvfb xauth xdotool imagemagick python3 oneko)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
# Without --no-install-recommends, imagemagick pulls in fonts that outrank Comic Neue.
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
