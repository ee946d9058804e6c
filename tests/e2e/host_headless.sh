#!/usr/bin/env bash
# The headless host runs a fixed number of frames and writes the last one as a
# 1080 x 1920 PNG; scripted taps reach the scene.
set -euo pipefail
build=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/quillamo" --headless --lang ja --frames 120 --data-dir "$work/data" --seed 7 --screenshot "$work/out.png"
size=$(python3 "$here/png_size.py" "$work/out.png")
[ "$size" = "1080x1920" ] || { echo "screenshot is $size, expected 1080x1920"; exit 1; }

# A tap on the title's "S T A R T" starts the fade out: the frames before and during it differ.
cat > "$work/taps.txt" <<SCRIPT
# before, tap, during
5 screenshot $work/before.png
6 tap 540 672
20 screenshot $work/during.png
30 quit
SCRIPT
"$build/quillamo" --headless --lang ja --script "$work/taps.txt" --data-dir "$work/data"
[ -s "$work/before.png" ] && [ -s "$work/during.png" ] || { echo "script screenshots missing"; exit 1; }
if cmp -s "$work/before.png" "$work/during.png"; then
  echo "the tap changed nothing on screen"
  exit 1
fi
echo "host_headless: ok"
