# Sourced by the scripts that run the game on a virtual screen.

# Starts Xvfb on a free display with a black screen (-br), so a window's first frame shows as
# the first pixels that are not black; exports DISPLAY and stops Xvfb when the script exits.
start_xvfb() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -br -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

# The id of a shown window with exactly this title, once it shows.
wait_for_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || { echo "no window named $1 appeared" >&2; return 1; }
  echo "$id"
}

# The game's client area starts at 1740 x 1950 twips on the screen: a point X,Y of it on screen.
CLIENT_X=116
CLIENT_Y=130
click_client() { xdotool mousemove $((CLIENT_X + $1)) $((CLIENT_Y + $2)) click 1; }
