#!/usr/bin/env bash
# Fullscreen shows the game on the whole X screen with a window manager (openbox)
# and without one, at the start (--fullscreen, then remembered) and after F11, and
# F11 leaves it for the window again; --windowed opens a window whatever was
# remembered. Each check is a picture of
# the root window, as a player would see the screen.
set -euo pipefail
build=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # X11's own allocations (see host_window.sh)
for tool in openbox import xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "host_fullscreen: $tool is missing (scripts/install-deps.sh test)"; exit 1; }
done

# The two contradict each other: said, not guessed.
if "$build/quillamo" --fullscreen --windowed 2> "$work/both.txt"; then echo "--fullscreen --windowed ran"; exit 1; fi
grep -q -- "--fullscreen and --windowed exclude each other" "$work/both.txt" || { cat "$work/both.txt"; exit 1; }

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
build=$1 work=$2 here=$3 manager=$4
data="$work/data-$manager"
if [ "$manager" = openbox ]; then
  openbox >/dev/null 2>&1 &
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window && break; sleep 0.1; done
  sleep 1  # it names itself before it has taken over the screen
fi
pixel() { python3 "$here/png_pixel.py" "$1" "$2" "$3"; }
lit() { set -- $1; [ $(( $1 + $2 + $3 )) -gt 60 ]; }
stored() { python3 -c 'import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM kv WHERE key = ?", ("WindowPlacement",)).fetchone()
print(row[0].decode() if row else "")' "$data/quillamo.sqlite3"; }
# The game's window once it has drawn: its size, then a picture of the screen.
# The game (portrait) fills the screen's height, letterboxed left and right.
look() {  # look NAME WANT(fullscreen|window) [F11]
  local name=$1 want=$2 window geometry shot="$work/$manager-$1.png"
  window=$(xdotool search --sync --pid "$game" | head -1)
  if [ "${3:-}" = F11 ]; then sleep 1; xdotool key --window "$window" F11; fi
  for _ in $(seq 40); do
    sleep 0.25
    geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    if [ "$want" = fullscreen ] && [ "$geometry" != 1280x1024 ]; then continue; fi
    if [ "$want" = window ] && [ "$geometry" = 1280x1024 ]; then continue; fi
    import -window root "$shot"
    if [ "$want" = window ] || { lit "$(pixel "$shot" 640 512)" && lit "$(pixel "$shot" 640 4)" &&
                                 lit "$(pixel "$shot" 640 1019)"; }; then
      cp "$shot" "${QUILLAMO_SHOTS:-$work}/" 2>/dev/null || true
      return 0
    fi
  done
  echo "$manager, $name: the window is $geometry; the screen's middle column reads" \
       "$(pixel "$shot" 640 4) / $(pixel "$shot" 640 512) / $(pixel "$shot" 640 1019)"
  kill "$game"; exit 1
}

"$build/quillamo" --no-ads --frames 100000 --data-dir "$data" --fullscreen & game=$!
look started fullscreen; kill -INT "$game"; wait "$game" || true
[ "$(stored)" = "540x960 fullscreen" ] || { echo "$manager: stored '$(stored)'"; exit 1; }

# Remembered: the next start is fullscreen again, and showing the game.
"$build/quillamo" --no-ads --frames 100000 --data-dir "$data" & game=$!
look remembered fullscreen
kill -INT "$game"; wait "$game" || true

# --windowed beats the remembered fullscreen; F11 then fills the screen.
"$build/quillamo" --no-ads --frames 100000 --data-dir "$data" --windowed & game=$!
look windowed window
look f11 fullscreen F11
kill -INT "$game"; wait "$game" || true
[ "$(stored)" = "540x960 fullscreen" ] || { echo "$manager: after F11 stored '$(stored)'"; exit 1; }

# F11 again leaves the whole screen for the window it was.
"$build/quillamo" --no-ads --frames 100000 --data-dir "$data" & game=$!
look again fullscreen
look back window F11
kill -INT "$game"; wait "$game" || true
[ "$(stored)" = "540x960 window" ] || { echo "$manager: after F11 back stored '$(stored)'"; exit 1; }
SESSION
for manager in none openbox; do
  env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/session.sh" "$build" "$work" "$here" "$manager"
done
echo "host_fullscreen: ok"
