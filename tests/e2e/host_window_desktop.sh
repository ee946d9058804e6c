#!/usr/bin/env bash
# The window as a desktop game's, under Xvfb: it shows the game's icon and name, F11 sends
# it fullscreen, and its size and fullscreen state come back on the next run
# unless the command line says otherwise.
set -euo pipefail
build=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # X11's own allocations (see host_window.sh)

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
build=$1 work=$2 here=$3
frame_size() { python3 "$here/png_size.py" "$1"; }
stored() { python3 -c 'import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM kv WHERE key = ?", ("WindowPlacement",)).fetchone()
print(row[0].decode() if row else "")' "$work/data/quillamo.sqlite3"; }

# A first run at a size of its own: remembered.
"$build/quillamo" --frames 60 --data-dir "$work/data" --scale 0.4 --screenshot "$work/1.png"
[ "$(frame_size "$work/1.png")" = "432x768" ] || { echo "first window is $(frame_size "$work/1.png")"; exit 1; }
[ "$(stored)" = "432x768 window" ] || { echo "stored placement: '$(stored)'"; exit 1; }

# The next run opens the same window; the icon is the game's; F11 goes fullscreen.
"$build/quillamo" --frames 240 --data-dir "$work/data" --screenshot "$work/2.png" &
game=$!
window=$(xdotool search --sync --pid "$game" | head -1)
# The icon property starts with the picture's width and height.
icon=$(xprop -id "$window" -len 16 -f _NET_WM_ICON 32c ' = $0, $1' _NET_WM_ICON)
case "$icon" in
  *"= 256, 256") ;;
  *) echo "the window's icon is not the game's 256 px icon: $icon"; kill "$game"; exit 1 ;;
esac
# The title is the game's name as the desktop spells it; the class the program's.
title=$(xprop -id "$window" _NET_WM_NAME WM_CLASS)
case "$title" in
  *'_NET_WM_NAME(UTF8_STRING) = "Quillamo"'*'WM_CLASS(STRING) = "quillamo", "quillamo"'*) ;;
  *) echo "the window's name and class: $title"; kill "$game"; exit 1 ;;
esac
xdotool key --window "$window" F11
wait "$game"
[ "$(stored)" = "432x768 fullscreen" ] || { echo "after F11 the store holds '$(stored)'"; exit 1; }

# --scale sets the size again; the fullscreen state stays as the player left it.
"$build/quillamo" --frames 30 --data-dir "$work/data" --scale 0.3 --screenshot "$work/3.png"
[ "$(stored)" = "324x576 fullscreen" ] || { echo "with --scale the store holds '$(stored)'"; exit 1; }
SESSION
env -u SDL_VIDEODRIVER xvfb-run -a bash "$work/session.sh" "$build" "$work" "$here"
echo "host_window_desktop: ok"
