#!/usr/bin/env bash
# A game suspended from the pause dialog survives the application: the first run
# plays a few moves in the standard mode, goes home through "ホームに戻る" and quits
# through the exit icon; the second run, on the same data directory, chooses the
# standard mode again, answers the resume question with "はい" and must show the
# same board. Usage: suspend_resume.sh BUILD_DIR SOURCE_DIR. The screenshots stay
# in BUILD_DIR/e2e-resume/ to be looked at.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
here=$(dirname "$0")
out="$build/e2e-resume"
rm -rf "$out"
mkdir -p "$out/data"

# Catch from the middle column, shoot into the column to its right.
{ standard_game_with_a_catch; cat <<SCRIPT
690 down 540 700
691 move 660 700
692 move 780 700
694 move 780 900
697 up 780 900
760 screenshot $out/1-suspended-board.png
770 key escape
790 tap 540 720
810 tap 759 816
890 screenshot $out/2-home-with-notice.png
900 tap 936 180
920 tap 759 816
2000 screenshot $out/never.png
SCRIPT
} > "$out/first.script"

cat > "$out/second.script" <<SCRIPT
40 tap 540 672
290 screenshot $out/3-home-after-restart.png
300 tap 540 360
380 tap 540 1200
400 screenshot $out/4-resume-question.png
410 tap 759 816
560 screenshot $out/5-resumed-board.png
570 quit
SCRIPT

# The exit question ends the run at once, so the last screenshot is never taken,
# and the host says so.
if "$build/quillamo" --headless --no-ads --lang ja --data-dir "$out/data" --seed 5 --script "$out/first.script" > "$out/first.log" 2>&1 ||
    ! grep -q "never.png (script line 22, after frame 2000) was never taken: the run stopped after 921 frames" "$out/first.log"; then
    cat "$out/first.log"
    echo "the exit question did not end the first run" >&2
    exit 1
fi
"$build/quillamo-sim" records --data-dir "$out/data" > "$out/records.json"
python3 - "$out/records.json" <<'PY'
import json, sys
suspend = json.load(open(sys.argv[1]))["modes"]["STANDARD"]["suspend"]
if not (suspend["exists"] and suspend["valid"]):
    sys.exit("no valid standard snapshot after the first run: %s" % suspend)
PY

# Another seed: a new game would have another board.
run_host "$out/second.log" --data-dir "$out/data" --seed 6 --script "$out/second.script"
expect_screenshots "$out" 1-suspended-board 2-home-with-notice 3-home-after-restart 4-resume-question 5-resumed-board
# The top rows of the board, where the blocks hang: only the cursor may differ.
share=$(python3 "$here/png_region_diff.py" "$out/1-suspended-board.png" "$out/5-resumed-board.png" 90 250 760 420)
python3 -c "import sys; sys.exit(0 if float('$share') < 0.1 else 'the resumed board differs in $share of its pixels')"
echo "screenshots in $out"
