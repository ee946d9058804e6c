#!/usr/bin/env bash
# A game pauses when the window loses the focus: the script's `focus lost` line
# stands for the window's event. The frame then shows the pause dialog, the same
# frame as Esc gives at that moment; with the setting off the game plays on.
# Usage: focus_pause.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-focus/ to be looked at.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
here=$(dirname "$0")
out="$build/e2e-focus"
rm -rf "$out"
mkdir -p "$out"

# play_with NAME EVENT: a standard game in play, EVENT at frame 700, a screenshot
# at 760, the focus back at 770 and another screenshot at 800.
play_with() {
  local name=$1 event=$2 data="$out/data-$1"
  mkdir -p "$data"
  {
    standard_game_with_a_catch
    echo "700 $event"
    echo "760 screenshot $out/$name.png"
    echo "770 focus gained"
    echo "800 screenshot $out/$name-after.png"
    echo "810 quit"
  } > "$out/$name.script"
  run_host "$out/$name.log" --data-dir "$data" --seed 7 --script "$out/$name.script"
}

play_with focus-lost "focus lost"
play_with escape "key escape"
expect_screenshots "$out" focus-lost escape focus-lost-after
cmp -s "$out/focus-lost.png" "$out/escape.png" || { echo "focus lost does not show what Esc shows" >&2; exit 1; }
# The game waits in the dialog after the focus is back.
cmp -s "$out/focus-lost.png" "$out/focus-lost-after.png" || { echo "the game went on after the focus came back" >&2; exit 1; }

# Turned off in the settings, losing the focus leaves the game running: the frame
# is the one of a game that was never disturbed.
seed_store() {
  mkdir -p "$out/data-$1"
  python3 - "$out/data-$1/quillamo.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
db.execute("INSERT INTO kv (key, value) VALUES ('PauseOnFocusLoss', 0)")
db.commit()
db.close()
PY
}
seed_store off
play_with off "focus lost"
seed_store undisturbed
play_with undisturbed "focus gained"
expect_screenshots "$out" off undisturbed
cmp -s "$out/off.png" "$out/undisturbed.png" || { echo "with the setting off, focus lost still changed the game" >&2; exit 1; }
cmp -s "$out/off.png" "$out/escape.png" && { echo "the game paused with the setting off" >&2; exit 1; }
exit 0
