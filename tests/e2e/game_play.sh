#!/usr/bin/env bash
# A whole game in the headless host: the start banner, swipes, a pause with a
# switch to touch control, taps, giving up, the failed banner and "GAME OVER".
# Usage: game_play.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-game/ to be looked at.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
source_dir=$2
out="$build/e2e-game"
rm -rf "$out"
mkdir -p "$out/data"

script="$out/game.script"
# The way in: "S T A R T", the ad-loading screen, the home screen's play button,
# standard, easy, start. The game's own lines below count from its first frame.
offset=440
cat > "$script" <<SCRIPT
40 tap 540 672
280 tap 540 360
350 tap 540 1200
380 tap 540 1320
410 tap 540 360
SCRIPT
awk -v offset=$offset '/^[0-9]/ { $1 += offset } { print }' >> "$script" <<SCRIPT
# The start banner: its first band is in.
30 screenshot $out/1-start-banner.png
# Swipe control from frame 200: catch from the middle column, move, shoot back.
200 down 540 1000
201 move 540 900
202 move 540 780
205 up 540 780
220 down 540 700
221 move 660 700
222 move 780 700
224 move 780 900
227 up 780 900
240 down 540 1000
241 move 420 1000
242 move 300 1000
243 move 300 780
246 up 300 780
260 down 300 700
261 move 300 900
264 up 300 900
280 down 540 1000
281 move 540 780
284 up 540 780
300 down 540 1000
301 move 540 780
304 up 540 780
320 down 540 700
321 move 900 700
325 move 900 900
328 up 900 900
360 screenshot $out/2-swipe-mode.png
# Pause, switch to touch control in the operation dialog, resume.
380 key escape
390 screenshot $out/3-pause-dialog.png
400 tap 540 960
430 tap 744 990
440 tap 540 250
460 tap 540 1440
# Touch control: tap the lowest block of a column, then the landing cell of
# another, then catch again and show the landing guides.
500 tap 660 1320
520 tap 900 1080
560 tap 180 1320
600 screenshot $out/4-touch-mode.png
# Give up: pause, "リタイア", "はい".
620 key escape
640 tap 540 1200
670 tap 759 816
700 screenshot $out/5-failed-banner.png
960 screenshot $out/6-game-over.png
990 quit
SCRIPT

run_host "$out/host.log" --data-dir "$out/data" --seed 7 --script "$script"
expect_screenshots "$out" 1-start-banner 2-swipe-mode 3-pause-dialog 4-touch-mode 5-failed-banner 6-game-over
# The game was recorded once, as the records tool reads the store: one game in
# the totals and at the top of the standard ranking, and the snapshot written by
# the pause is gone again.
records=$("$build/quillamo-sim" records --data-dir "$out/data")
python3 - "$records" <<'PY'
import json, sys
stored = json.loads(sys.argv[1])
totals = stored["totals"]["record"]
standard = stored["modes"]["STANDARD"]
problems = []
if totals["games"] != 1:
    problems.append("totals count %d games" % totals["games"])
if standard["ranking"][0]["record"]["games"] != 1:
    problems.append("the game is not at the top of the standard ranking")
if standard["suspend"]["exists"]:
    problems.append("the snapshot of the pause is still stored")
if problems:
    sys.exit("; ".join(problems))
PY
echo "screenshots in $out"
