#!/usr/bin/env bash
# One game at a time on one data folder: while a game runs, a second game (headless,
# or in a window after its message box) and `quillamo-sim play` say so in one line
# and exit 1, and `quillamo-sim records` reads the store; a killed game leaves no
# lock behind. Five rounds of two `quillamo-sim play` started together on one
# folder: one is refused each time and every game of the other is stored.
# Usage: one_game_per_folder.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'kill -KILL "${first:-}" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
data="$work/data"
refusal="another game is already running on the records in $data"

# one_line_refusal NAME STATUS ERR: the run exited 1 saying the refusal in one line.
one_line_refusal() {
    [[ $2 -eq 1 ]] || fail "$1 exited $2"
    [[ "$(wc -l < "$3")" -eq 1 ]] && grep -q "$refusal" "$3" || fail "$1 said: $(cat "$3")"
}

"$build/quillamo" --headless --no-ads --frames 1000000000 --data-dir "$data" > "$work/first.log" 2>&1 &
first=$!
for _ in $(seq 1 200); do [[ -e "$data/quillamo.lock" ]] && break; sleep 0.05; done
sleep 0.2

"$build/quillamo" --headless --no-ads --frames 10 --data-dir "$data" 2> "$work/second.err"
one_line_refusal "the second game" $? "$work/second.err"
"$build/quillamo-sim" play --games 1 --data-dir "$data" > /dev/null 2> "$work/play.err"
one_line_refusal "quillamo-sim play" $? "$work/play.err"
"$build/quillamo-sim" records --data-dir "$data" > /dev/null 2> "$work/records.err" ||
    fail "records could not read beside a running game: $(cat "$work/records.err")"

# In a window the refusal shows in a message box first; closing it ends the run.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" env -u SDL_VIDEODRIVER xvfb-run -a bash -c '
  "$1" --no-ads --data-dir "$2" 2> "$3" &
  pid=$!
  box=
  for _ in $(seq 1 200); do
    box=$(xwininfo -root -tree | awk '"'"'$2 == "\"quillamo\":" { print $1; exit }'"'"')
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || { kill "$pid"; exit 3; }
  # Its one button, "OK", is at the foot of the box, in the middle.
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 25)) click 1
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; exit 4; }
  wait "$pid"
' window "$build/quillamo" "$data" "$work/window.err"
status=$?
[[ $status -ne 3 ]] || fail "the second game in a window showed no message box"
[[ $status -ne 4 ]] || fail "the message box's OK did not end the second game"
one_line_refusal "the second game in a window" $status "$work/window.err"

kill -0 "$first" 2>/dev/null || fail "the first game did not go on"
kill -KILL "$first"
wait "$first" 2>/dev/null
"$build/quillamo" --headless --no-ads --frames 10 --data-dir "$data" 2> "$work/after.err" ||
    fail "after the first game was killed, the next was refused: $(cat "$work/after.err")"

games=0
for round in 1 2 3 4 5; do
    "$build/quillamo-sim" play --games 3 --ai 0 --seed "$round" --data-dir "$data" > "$work/a.json" 2> "$work/a.err" &
    a=$!
    "$build/quillamo-sim" play --games 3 --ai 0 --seed "$round" --data-dir "$data" > "$work/b.json" 2> "$work/b.err" &
    b=$!
    wait "$a"; sa=$?
    wait "$b"; sb=$?
    if [[ $sa -eq 0 && $sb -eq 1 ]]; then one_line_refusal "round $round, b" $sb "$work/b.err"
    elif [[ $sa -eq 1 && $sb -eq 0 ]]; then one_line_refusal "round $round, a" $sa "$work/a.err"
    else fail "round $round: the two runs exited $sa and $sb: $(cat "$work/a.err" "$work/b.err")"
    fi
    games=$((games + 3))
done
stored=$("$build/quillamo-sim" records --data-dir "$data" | python3 -c 'import json, sys; print(json.load(sys.stdin)["totals"]["record"]["games"])')
[[ "$stored" == "$games" ]] || fail "the totals hold $stored games of the $games played"

[[ $failures -eq 0 ]] || exit 1
echo "one_game_per_folder: ok"
