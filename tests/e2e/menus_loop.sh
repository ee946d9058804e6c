#!/usr/bin/env bash
# The whole loop in the headless host: title, "S T A R T", the ad-loading screen,
# home, game selection (standard, easy), a few moves, pause, giving up, the
# result, home again, the score screen with the game in its history, the
# achievements, the help pages and back home.
# Usage: menus_loop.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-menus/ to be looked at; with QUILLAMO_TEST_LANG=en the same walk
# runs in English into BUILD_DIR/e2e-menus-en/.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
out="$build/e2e-menus${QUILLAMO_TEST_LANG:+-$QUILLAMO_TEST_LANG}"
rm -rf "$out"
mkdir -p "$out/data"

shots=(01-title 02-ad-loading 03-home 04-mode-menu 05-difficulty-menu 06-start-menu 07-game 08-pause
       09-result 10-home-after-game 11-score 12-score-next-page 13-achievements 14-help 15-help-next-page
       16-home)
script="$out/loop.script"
cat > "$script" <<SCRIPT
30 screenshot $out/01-title.png
40 tap 540 672
120 screenshot $out/02-ad-loading.png
290 screenshot $out/03-home.png
300 tap 540 360
370 screenshot $out/04-mode-menu.png
380 tap 540 1200
400 screenshot $out/05-difficulty-menu.png
410 tap 540 1320
430 screenshot $out/06-start-menu.png
440 tap 540 360
# The game: catch from the middle column and shoot into the next one, twice.
680 down 540 1000
681 move 540 900
682 move 540 780
685 up 540 780
700 down 540 700
701 move 660 700
702 move 780 700
704 move 780 900
707 up 780 900
740 screenshot $out/07-game.png
# Pause, "リタイア", "はい"; the result screen; a touch leads home.
760 key escape
780 screenshot $out/08-pause.png
790 tap 540 1200
810 tap 759 816
1080 screenshot $out/09-result.png
1090 tap 540 960
1170 screenshot $out/10-home-after-game.png
1180 tap 540 1020
1250 screenshot $out/11-score.png
1260 tap 636 150
1280 screenshot $out/12-score-next-page.png
1290 tap 144 180
1360 tap 840 1020
1430 screenshot $out/13-achievements.png
1440 tap 144 180
1510 tap 240 720
1580 screenshot $out/14-help.png
1590 tap 636 150
1610 screenshot $out/15-help-next-page.png
1620 tap 144 180
1700 screenshot $out/16-home.png
1710 quit
SCRIPT

run_host "$out/host.log" --data-dir "$out/data" --seed 11 --script "$script"
expect_screenshots "$out" "${shots[@]}"
# Every step of the walk changes the screen.
expect_each_step_changes "$out" "${shots[@]}"
echo "screenshots in $out"
