#!/usr/bin/env bash
# A game in play survives every way a desktop program is ended: SIGTERM and SIGINT
# to the headless host, the script's quit line, and a real window under Xvfb closed
# with its close button. Each first run starts a standard game, catches a block
# into the box, and is ended from outside while the game is played; the second run on the
# same data directory answers the resume question with "はい", pauses the resumed
# game (which writes its snapshot again) and quits. Both snapshots must hold the
# same board, box, score, level and lines, and the resumed board must look the same.
# Usage: quit_resume.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-quit/ to be looked at.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
here=$(cd "$(dirname "$0")" && pwd)
out="$build/e2e-quit"
rm -rf "$out"
mkdir -p "$out"

# The first run: the game is played from frame 430 on; after the screenshot at 760
# nothing more comes until the run is ended from outside (or by the quit line).
first_script() {
  local name=$1 last=$2
  standard_game_with_a_catch
  cat <<SCRIPT
760 screenshot $out/$name-1-board.png
$last
SCRIPT
}

cat > "$out/resume.script" <<SCRIPT
40 tap 540 672
300 tap 540 360
380 tap 540 1200
400 screenshot $out/NAME-2-question.png
410 tap 759 816
700 screenshot $out/NAME-3-resumed.png
710 key escape
740 quit
SCRIPT

# wait_for FILE PID: until FILE exists (the run got there) or the run ended.
wait_for() {
  for _ in $(seq 1 1200); do
    [ -s "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || { echo "the run ended before $1" >&2; return 1; }
    sleep 0.1
  done
  echo "the run never got to $1" >&2
  return 1
}

# check_resume NAME [PIXELS]: the second run and the comparison of the two
# snapshots; with PIXELS also of the board as the first run showed it.
check_resume() {
  local name=$1 pixels=${2:-} data="$out/$1-data"
  standard_snapshot "$data" > "$out/$name-quit.json"
  sed "s/NAME/$name/" "$out/resume.script" > "$out/$name-resume.script"
  run_host "$out/$name-resume.log" --data-dir "$data" --seed 6 --script "$out/$name-resume.script"
  expect_screenshots "$out" "$name-2-question" "$name-3-resumed"
  standard_snapshot "$data" > "$out/$name-resumed.json"
  cmp -s "$out/$name-quit.json" "$out/$name-resumed.json" || {
    echo "$name: the resumed game is not the one left:" >&2
    cat "$out/$name-quit.json" "$out/$name-resumed.json" >&2
    exit 1
  }
  if [ -n "$pixels" ]; then
    # The top rows of the board, where the blocks hang: only the cursor may differ.
    share=$(python3 "$here/png_region_diff.py" "$out/$name-1-board.png" "$out/$name-3-resumed.png" 90 250 760 420)
    python3 -c "import sys; sys.exit(0 if float('$share') < 0.1 else '$name: the resumed board differs in $share of its pixels')"
  fi
  echo "$name: resumed $(cat "$out/$name-quit.json")"
}

# Headless, ended by a signal while the game waits for the player.
for signal in TERM INT; do
  name=sig$signal
  first_script "$name" "100000000 key left" > "$out/$name.script"
  "$build/quillamo" --headless --no-ads --lang "${QUILLAMO_TEST_LANG:-ja}" --data-dir "$out/$name-data" --seed 5 --script "$out/$name.script" > "$out/$name.log" 2>&1 &
  pid=$!
  wait_for "$out/$name-1-board.png" "$pid" || { cat "$out/$name.log"; exit 1; }
  kill -"$signal" "$pid"
  wait "$pid" || { cat "$out/$name.log"; echo "SIG$signal: the host did not end normally" >&2; exit 1; }
  check_resume "$name" pixels
done

# Headless, ended by the script's own quit line.
first_script quitline "780 quit" > "$out/quitline.script"
run_host "$out/quitline.log" --data-dir "$out/quitline-data" --seed 5 --script "$out/quitline.script"
check_resume quitline pixels

# A real window, closed with its close button. The X11 and D-Bus libraries keep a
# few allocations until exit that LeakSanitizer would blame on us (see host_window.sh).
# Its screenshot has the window's size, so the boards are compared by snapshot only.
first_script window "100000000 key left" > "$out/window.script"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" env -u SDL_VIDEODRIVER xvfb-run -a bash -c '
  "$1" --no-ads --lang "${QUILLAMO_TEST_LANG:-ja}" --data-dir "$2" --seed 5 --script "$3" > "$4" 2>&1 &
  pid=$!
  for _ in $(seq 1 1200); do [ -s "$5" ] && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  [ -s "$5" ] || { echo "the windowed run never got to its board" >&2; kill "$pid"; exit 1; }
  window=$(xdotool search --pid "$pid" | head -1)
  python3 "$6" "$window"
  wait "$pid"
' window "$build/quillamo" "$out/window-data" "$out/window.script" "$out/window.log" "$out/window-1-board.png" \
  "$here/x11_close.py" || { cat "$out/window.log"; echo "the closed window did not end the run normally" >&2; exit 1; }
check_resume window
echo "screenshots in $out"
