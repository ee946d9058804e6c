#!/usr/bin/env bash
# Every screen and every dialog of the game, one screenshot each, in the language
# of $QUILLAMO_TEST_LANG (English unless set; the Japanese screens are walked by
# the other scripted runs): the title, the ad-loading screen, home with each of its
# dialogs, all help pages and score pages, the achievements (top and scrolled), the
# three menus of the game selection, a game with its pause dialog and each of its
# questions, a suspended game's notice and resume question, the result of a game
# given up and home after it.
# Usage: screens_tour.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-tour-LANG/ to be looked at.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
export QUILLAMO_TEST_LANG=${QUILLAMO_TEST_LANG:-en}
out="$build/e2e-tour-$QUILLAMO_TEST_LANG"
rm -rf "$out"
mkdir -p "$out/data"

# Design coordinates (origin bottom left) of what the tour taps.
start="540 672"
icon_controls="240 1020"; icon_score="540 1020"; icon_achievements="840 1020"
icon_help="240 720"; icon_info="540 720"; icon_exit="936 180"; play="540 360"
dialog_ok="540 250"; info_ok="772 378"; touch_choice="742 990"
question_no="320 816"; question_yes="759 816"
page_next="636 150"; back="144 180"
mode_standard="540 1200"; level_easy="540 1320"; game_start="540 360"
pause_resume="540 1440"; pause_retire="540 1200"; pause_controls="540 960"; pause_home="540 720"
pause_quit="540 480"

frame=20
shots=()
script="$out/tour.script"
: > "$script"
at() { frame=$((frame + $1)); }       # at N: the next event N frames later
tap() { at "$1"; echo "$frame tap $2 $3" >> "$script"; }
key() { at "$1"; echo "$frame key $2" >> "$script"; }
shot() { at "$1"; echo "$frame screenshot $out/$2.png" >> "$script"; shots+=("$2"); }
drag() {  # drag WAIT X Y0 Y1: a slow vertical drag
    at "$1"; echo "$frame down $2 $3" >> "$script"
    local y
    for y in $(seq "$3" 80 "$4"); do at 1; echo "$frame move $2 $y" >> "$script"; done
    at 1; echo "$frame up $2 $4" >> "$script"
}

shot 10 01-title
tap 10 $start
shot 80 02-ad-loading
shot 170 03-home
tap 10 $icon_controls;       shot 70 04-controls-swipe
tap 10 $touch_choice;        shot 20 05-controls-touch
tap 10 $dialog_ok
tap 40 $icon_info;           shot 70 06-information
tap 10 $info_ok
tap 40 $icon_exit;           shot 70 07-quit-question
tap 10 $question_no
tap 40 $icon_help;           shot 70 08-help-1
for page in 2 3 4 5 6 7 8 9 10; do
    tap 10 $page_next;       shot 20 "09-help-$page"
done
tap 10 $back
tap 80 $icon_score;          shot 70 10-score-1
for page in 2 3 4 5; do
    tap 10 $page_next;       shot 20 "11-score-$page"
done
tap 10 $back
tap 80 $icon_achievements;   shot 70 12-achievements
drag 10 540 500 1500;        shot 40 13-achievements-scrolled
tap 10 $back
tap 80 $play;                shot 70 14-mode-menu
tap 10 $mode_standard;       shot 20 15-difficulty-menu
tap 10 $level_easy;          shot 20 16-start-menu
tap 10 $game_start;          shot 60 17-game-ready
shot 180 18-game
key 10 escape;               shot 20 19-pause
tap 10 $pause_retire;        shot 20 20-retire-question
tap 10 $question_no
tap 20 $pause_home;          shot 20 21-home-question
tap 10 $question_no
tap 20 $pause_quit;          shot 20 22-quit-question-in-game
tap 10 $question_no
tap 20 $pause_controls;      shot 40 23-controls-in-game
tap 10 $dialog_ok
tap 20 $pause_home
tap 20 $question_yes;        shot 120 24-home-suspended
tap 10 $play
tap 70 $mode_standard;       shot 20 25-resume-question
tap 10 $question_yes
tap 10 $level_easy
tap 10 $game_start
key 200 escape
tap 20 $pause_retire
tap 20 $question_yes;        shot 260 26-result
tap 10 540 960;              shot 100 27-home-after-game
at 10; echo "$frame quit" >> "$script"

run_host "$out/host.log" --data-dir "$out/data" --seed 11 --script "$script"
expect_screenshots "$out" "${shots[@]}"
expect_each_step_changes "$out" "${shots[@]}"
echo "screenshots in $out"
