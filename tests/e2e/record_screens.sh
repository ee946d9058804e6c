#!/usr/bin/env bash
# From the home screen through the score, achievements and help screens and back:
# the icons open them, the arrows page, the back button and the back key return.
# Usage: record_screens.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-records/ to be looked at.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
out="$build/e2e-records"
rm -rf "$out"
mkdir -p "$out/data"

cat > "$out/screens.script" <<SCRIPT
# Leave the title; the ad-loading screen passes on to home by frame 200.
6 tap 540 672
200 screenshot $out/1-home.png
# Score icon, then the next-page arrow, then the back key.
206 tap 540 1020
260 screenshot $out/2-score-totals.png
266 tap 636 150
270 screenshot $out/3-score-standard-ranking.png
276 key escape
330 screenshot $out/4-home-again.png
336 tap 840 1020
390 screenshot $out/5-achievements.png
# Achievements, then its back button.
396 tap 144 180
450 screenshot $out/6-home-from-achievements.png
# Help icon, the previous-page arrow wraps to the last page, then the back key.
456 tap 240 720
510 screenshot $out/7-help-first-page.png
516 tap 444 150
520 screenshot $out/8-help-last-page.png
526 key escape
580 screenshot $out/9-home-from-help.png
581 quit
SCRIPT
run_host "$out/host.log" --script "$out/screens.script" --data-dir "$out/data" --seed 11

shots=(1-home 2-score-totals 3-score-standard-ranking 4-home-again 5-achievements
       6-home-from-achievements 7-help-first-page 8-help-last-page 9-home-from-help)
expect_screenshots "$out" "${shots[@]}"
# Every step changed the screen.
expect_each_step_changes "$out" "${shots[@]}"
echo "record_screens: ok"
