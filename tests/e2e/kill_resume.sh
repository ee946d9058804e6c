#!/usr/bin/env bash
# A game in play survives SIGKILL. A pause-free standard game (a catch, then the slide
# held now and then, so that new lines come in) is killed, and the next start on the
# same data folder must offer the resume with a board at most five seconds of play
# older than the kill:
#   at a frame drawn at random: the run is held by a screenshot into a pipe nobody
#     reads at that frame and killed there, so the frame of the kill is known. The
#     snapshot left must be newer than the one a run stopped five seconds of play
#     earlier leaves (runs repeat frame for frame with a seed), or else the game as
#     it stood at the kill;
#   at a moment drawn at random by the clock, anywhere in a frame or a write of the
#     game in play: the store must still hold a valid snapshot.
# Each time, the next start answers the resume question with "はい", pauses and quits,
# and the snapshot it writes must be the one the kill left.
# Usage: kill_resume.sh BUILD_DIR SOURCE_DIR [KILLS] (3 of each kind unless given).
# Prints the frames and ages found; the pictures stay in BUILD_DIR/e2e-kill/.
set -euo pipefail
build=$1
kills=${3:-3}
source "$(dirname "$0")/screens.bash"
out="$build/e2e-kill"
rm -rf "$out"
mkdir -p "$out"
interval=300  # five seconds of play at 60 frames a second
first_play=800  # past the catch: the game is played from frame 430
last_play=4400  # after the last slide (3600) the board stays as it is

{
  standard_game_with_a_catch
  for k in $(seq 0 6); do
    echo "$((800 + k * 450)) keydown down"
    echo "$((900 + k * 450)) keyup down"
  done
} > "$out/game.script"

cat > "$out/resume.script" <<SCRIPT
40 tap 540 672
300 tap 540 360
380 tap 540 1200
400 screenshot OUT-question.png
410 tap 759 816
700 screenshot OUT-resumed.png
710 key escape
740 quit
SCRIPT

# The game itself, not a shell around it, is what the kill must hit.
game=("$build/quillamo" --headless --no-ads --lang ja --seed 5)

# resumes NAME: the next start offers the resume and comes back with the snapshot left.
resumes() {
  local name=$1 data="$out/$1"
  standard_snapshot "$data" > "$out/$name-left.json" || { echo "$name: no valid snapshot after the kill" >&2; exit 1; }
  sed "s|OUT|$out/$name|" "$out/resume.script" > "$out/$name-resume.script"
  run_host "$out/$name-resume.log" --seed 6 --data-dir "$data" --script "$out/$name-resume.script"
  expect_screenshots "$out" "$name-question" "$name-resumed"
  standard_snapshot "$data" > "$out/$name-resumed.json"
  cmp -s "$out/$name-left.json" "$out/$name-resumed.json" || {
    echo "$name: the resumed game is not the one the kill left" >&2
    cat "$out/$name-left.json" "$out/$name-resumed.json" >&2
    exit 1
  }
}

for round in $(seq 1 "$kills"); do
  # At a frame.
  frame=$((first_play + (RANDOM * 32768 + RANDOM) % (last_play - first_play)))
  name="frame-$round"
  mkfifo "$out/$name.pipe"
  { cat "$out/game.script"; echo "$frame screenshot $out/$name.pipe"; } > "$out/$name.script"
  "${game[@]}" --data-dir "$out/$name" --script "$out/$name.script" > "$out/$name.log" 2>&1 &
  pid=$!
  # Opening the reading end waits for the run to reach the frame; it never reads.
  timeout 120 bash -c 'exec 3< "$1"; kill -KILL "$2"' opener "$out/$name.pipe" "$pid" ||
    { kill -KILL "$pid"; echo "$name: the run never reached frame $frame: $(cat "$out/$name.log")" >&2; exit 1; }
  wait "$pid" 2>/dev/null || true
  # The same game stopped five seconds of play earlier, and as it stood at the kill.
  "${game[@]}" --data-dir "$out/$name-earlier" --script "$out/game.script" --frames $((frame - interval)) > /dev/null 2>&1
  { cat "$out/game.script"; echo "$frame quit"; } > "$out/$name-at-kill.script"
  "${game[@]}" --data-dir "$out/$name-at-kill" --script "$out/$name-at-kill.script" > /dev/null 2>&1 ||
    { echo "$name: the game was not in play at frame $frame" >&2; exit 1; }
  left=$(standard_snapshot "$out/$name")
  if [[ "$left" == "$(standard_snapshot "$out/$name-earlier")" ]]; then
    [[ "$left" == "$(standard_snapshot "$out/$name-at-kill")" ]] ||
      { echo "$name: killed at frame $frame, the snapshot is older than $interval frames" >&2; exit 1; }
    age="no change in $interval frames"
  else
    age="newer than frame $((frame - interval))"
  fi
  resumes "$name"
  echo "$name: killed after frame $frame; the snapshot left is $age; resumed"

  # At a moment of the clock: from frame 800, where the game is in play (the run
  # waits there on a screenshot into a pipe until it is read), the run goes on
  # through the slides, paced by a screenshot into /dev/null every 100 frames (a
  # headless game alone runs the whole of it in a tenth of a second), and then
  # waits for input that never comes; the kill falls anywhere in that.
  name="clock-$round"
  mkfifo "$out/$name.pipe"
  {
    cat "$out/game.script"
    echo "$first_play screenshot $out/$name.pipe"
    for paced in $(seq $((first_play + 100)) 100 "$last_play"); do echo "$paced screenshot /dev/null"; done
    echo "100000000 key left"
  } > "$out/$name.script"
  "${game[@]}" --data-dir "$out/$name" --script "$out/$name.script" > "$out/$name.log" 2>&1 &
  pid=$!
  timeout 120 cat "$out/$name.pipe" > /dev/null ||
    { kill -KILL "$pid"; echo "$name: the run never reached its game: $(cat "$out/$name.log")" >&2; exit 1; }
  sleep "$((RANDOM % 5)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null || { echo "$name: the run ended before the kill" >&2; exit 1; }
  wait "$pid" 2>/dev/null || true
  resumes "$name"
  echo "$name: killed at a moment of the clock; resumed $(cut -c1-60 "$out/$name-left.json")..."
done
echo "kill_resume: ok ($kills kills at a frame, $kills at a moment of the clock)"
