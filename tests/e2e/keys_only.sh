#!/usr/bin/env bash
# From the title through a whole game and back to the home screen with keys only:
# no tap, no swipe. The focus shows on every screen from the first key on.
# Usage: keys_only.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-keys/ to be looked at.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
here=$(dirname "$0")
out="$build/e2e-keys"
rm -rf "$out"
mkdir -p "$out/data"

cat > "$out/keys.script" <<SCRIPT
20 screenshot $out/00-title.png
# The first key only shows the focus, on "S T A R T"; Enter then presses it.
30 key down
40 screenshot $out/01-title-focus.png
50 key enter
# The home screen: the focus starts on its first button; two rows down is play.
300 screenshot $out/02-home-focus.png
310 key down
320 key down
330 screenshot $out/03-home-play.png
340 key enter
# Game selection: standard, easy, start.
400 screenshot $out/04-mode-menu.png
410 key enter
420 screenshot $out/05-difficulty-menu.png
430 key enter
440 screenshot $out/06-start-menu.png
450 key enter
# The game: move, catch, move, shoot.
700 key left
710 key z
720 key right
730 key right
740 key x
760 screenshot $out/07-playing.png
# Pause: the dialog takes the focus; back up to 再開 and resume.
780 key escape
790 key down
800 screenshot $out/08-pause-focus.png
810 key up
820 key enter
830 screenshot $out/09-resumed.png
# Holding ↓ slides the lines in until the board overflows.
840 keydown down
1300 keyup down
1700 screenshot $out/10-game-over.png
# Enter leaves the result screen for home.
1710 key enter
1900 screenshot $out/11-home-again.png
1910 quit
SCRIPT

run_host "$out/host.log" --data-dir "$out/data" --seed 7 --script "$out/keys.script"
shots=(00-title 01-title-focus 02-home-focus 03-home-play 04-mode-menu 05-difficulty-menu 06-start-menu
       07-playing 08-pause-focus 09-resumed 10-game-over 11-home-again)
expect_screenshots "$out" "${shots[@]}"
expect_each_step_changes "$out" "${shots[@]:1}"

# The focus is drawn round "S T A R T" once a key is used, and nowhere else.
around=$(python3 "$here/png_region_diff.py" "$out/00-title.png" "$out/01-title-focus.png" 270 1150 540 200)
elsewhere=$(python3 "$here/png_region_diff.py" "$out/00-title.png" "$out/01-title-focus.png" 0 1400 1080 400)
python3 - "$around" "$elsewhere" <<'PY'
import sys
around, elsewhere = float(sys.argv[1]), float(sys.argv[2])
if around < 0.05:
    sys.exit("no focus around the start button (%.3f of its surroundings changed)" % around)
if elsewhere > 0.0:
    sys.exit("the focus changed the screen away from the button (%.3f)" % elsewhere)
PY
# On the home screen the outline's cream top line runs over the first icon.
read -r r g b _ < <(python3 "$here/png_pixel.py" "$out/02-home-focus.png" 240 790)
(( r > 240 && g > 230 && b > 190 )) || { echo "no focus line above the first icon: $r $g $b" >&2; exit 1; }

# The whole game was played and recorded.
records=$("$build/quillamo-sim" records --data-dir "$out/data")
python3 - "$records" <<'PY'
import json, sys
totals = json.loads(sys.argv[1])["totals"]["record"]
if totals["games"] != 1:
    sys.exit("totals count %d games" % totals["games"])
PY
echo "screenshots in $out"
