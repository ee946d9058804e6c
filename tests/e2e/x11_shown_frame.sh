#!/usr/bin/env bash
# What the X server shows in the window is the frame the game drew: the idle title,
# read back from the server, equals pixel for pixel the headless frame of the
# window's size.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/quillamo" --headless --scale 0.5 --seed 7 --frames 300 --data-dir "$work/headless" --screenshot "$work/headless.png"

# The game's own screenshot at frame 300 says the title stands still by then; the
# server's copy is read while it still shows it, and the game is ended after.
cat > "$work/script.txt" <<LINES
300 screenshot $work/window.png
LINES
cat > "$work/run.sh" <<RUN
set -euo pipefail
"$build/quillamo" --scale 0.5 --seed 7 --data-dir "$work/window" --script "$work/script.txt" --frames 100000 &
game=\$!
while [ ! -s "$work/window.png" ]; do
  kill -0 \$game 2>/dev/null || { echo "the game ended before its screenshot"; exit 1; }
  sleep 0.1
done
import -window "\$(xdotool search --pid \$game | head -1)" -depth 8 "PNG24:$work/shown.png"
kill \$game
wait \$game || true
RUN
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"
different=$(compare -metric AE "$work/shown.png" "$work/headless.png" null: 2>&1 || true)
[ "$different" = "0" ] || { echo "the window shows $different pixels other than the headless frame"; exit 1; }
echo "x11_shown_frame: ok"
