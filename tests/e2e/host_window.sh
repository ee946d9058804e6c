#!/usr/bin/env bash
# A real window under Xvfb: 120 frames, exit 0, the window's last frame saved.
# Without any display the host says so in one line and points to --headless.
set -euo pipefail
build=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The X11 and D-Bus libraries SDL loads for a window keep a few allocations until
# exit, which LeakSanitizer (sanitizer builds) would blame on us: not checked here,
# the same game code runs leak-checked headless.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" env -u SDL_VIDEODRIVER xvfb-run -a "$build/quillamo" --frames 120 --data-dir "$work/data" --screenshot "$work/window.png"
size=$(python3 "$here/png_size.py" "$work/window.png")
[ "$size" = "540x960" ] || { echo "window frame is $size, expected 540x960"; exit 1; }

set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/quillamo" 2> "$work/err.txt"
status=$?
set -e
[ "$status" -ne 0 ] || { echo "no display, yet exit 0"; exit 1; }
[ "$(wc -l < "$work/err.txt")" -eq 1 ] && grep -q -- "--headless" "$work/err.txt" ||
  { echo "unexpected message: $(cat "$work/err.txt")"; exit 1; }
echo "host_window: ok"
