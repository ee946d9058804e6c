#!/usr/bin/env bash
# A game played in a real window under Xvfb by real X input (xdotool's clicks and
# key presses, in real time), paused and ended from outside while in play, resumed
# in a second run and played to its end: the one replay it leaves plays again
# headless to the result the game recorded, resume included.
#   usage: replay_window.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-e2e-replay-window-XXXXXX")
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # X11's own allocations (see host_window.sh)

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
build=$1 work=$2
scale=0.4
# A click at design coordinates (origin bottom left) in the window of `scale`.
click() {
  xdotool mousemove --window "$window" "$(python3 -c "print(round($1 * $scale))")" \
    "$(python3 -c "print(round((1920 - $2) * $scale))")" click 1
}
key() { xdotool key --window "$window" "$@"; }
hold() { xdotool keydown --window "$window" "$1"; sleep "$2"; xdotool keyup --window "$window" "$1"; }
start() {
  "$build/quillamo" --no-ads --lang ja --scale "$scale" --data-dir "$work/data" >"$work/$1.log" 2>&1 &
  game=$!
  window=$(xdotool search --sync --pid "$game" | head -1)
  sleep 1
}
# The title, home's play button, standard, easy, start: the way the tests tap it.
# Each wait leaves a second or more beyond the screen's own fade, for a busy machine.
to_a_game() {
  click 540 672; sleep 6
  click 540 360; sleep 2.5
  click 540 1200; sleep 1.5
  click 540 1320; sleep 1.5
  click 540 360; sleep 1
}
play_a_little() {
  sleep 3.5
  for k in Left z Right Right x Left Left z Right x Right z Right Right x; do key "$k"; sleep 0.25; done
}

# The first run: a game begun, played a little, paused (its snapshot and its replay
# so far are kept) and the program ended from outside.
start first
to_a_game
play_a_little
key Escape; sleep 1
kill -TERM "$game"; wait "$game" || true

# The second run resumes it ("はい" to the question), plays on, then holds ↓ until
# the board overflows, and waits for the records.
start second
click 540 672; sleep 6
click 540 360; sleep 2.5
click 540 1200; sleep 1.5
click 759 816; sleep 1
play_a_little
hold Down 14
sleep 5
kill -TERM "$game"; wait "$game" || true
SESSION
env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/session.sh" "$build" "$work"

shopt -s nullglob
replays=("$work"/data/replays/STANDARD-*.qrp)
[ ${#replays[@]} -eq 1 ] || { echo "FAIL: ${#replays[@]} finished replays: $(ls -A "$work/data/replays" 2>&1)" >&2; exit 1; }
[ ! -e "$work/data/replays/STANDARD_SUSPEND.qrp" ] || { echo "FAIL: the replay in progress outlived its game" >&2; exit 1; }
"$build/quillamo-sim" replay "${replays[0]}" >"$work/replay.json" || { echo "FAIL: $(cat "$work/replay.json")" >&2; exit 1; }
"$build/quillamo-sim" records --data-dir "$work/data" >"$work/records.json"
python3 - "$work/replay.json" "$work/records.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
history = json.load(open(sys.argv[2]))["modes"]["STANDARD"]["history"]
assert r["verified"] is True and r["player"] == "person", r
assert r["resumes"] == 1, "the game was resumed once: %s" % r
newest = history[0]["record"]
assert r["recorded"]["points"] == newest["score"] and r["recorded"]["lines"] == newest["lines"], (r, newest)
print("replay_window: ok, %d frames, %d points, %d lines, resumed once, verified" %
      (r["frames"], r["replayed"]["points"], r["replayed"]["lines"]))
PY
